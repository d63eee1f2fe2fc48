#pragma once
// Bobs and tilts a floating object and spins its second part. With s = time ×
// speedFloat: p1's local position = (0, 0.2 × sin(s + offset), 0), its local
// angles = (6 × sin(offset + s + π/4), 0, 6 × sin(offset + s + 3π/4)); p2 turns
// about its own up axis by frame time × 100 × speedRot degrees. Not in step
// (isSync false), the offset is drawn at start in [0, 2π). With a visibility
// reporter among its children it moves only while that is visible.
#include "core/flow/VisibleMeshObject.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class Floating_FX : public Engine::Behaviour {
public:
    bool isSync = true;
    Engine::Ref<Engine::Transform> p1;
    Engine::Ref<Engine::Transform> p2;
    float timeOffset = 0.0f;
    float speedFloat = 4.0f;
    float speedRot = 2.0f;

    bool IsUpdating() const { return _isUpdate; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<VisibleMeshObject> _visibleMeshObject;
    bool _isUpdate = true;
    Engine::Subscription _visible;
    Engine::Subscription _invisible;
};
