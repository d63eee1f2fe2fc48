#pragma once
// The trolley arrow: while it has the character's capsule, every frame it
// turns its arrow by the capsule centre's sideways offset (-1.5..0 to
// 320..360 degrees, 0..1.5 to 0..40). Without a capsule it does nothing; the
// capsule is given in the scene (the game itself hands it none).
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class TrolleyPositionPanel : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::Transform> _rootArrow;
    Engine::Vector3 _offsetArrow{0.0f, 0.0f, -9.0f};  // not used

    void StartArrow(Engine::CapsuleCollider* collider) { _playerCollider = collider; }
    void Update() override;

    float MinOffset() const { return _minOffset; }
    float MaxOffset() const { return _maxOffset; }
    float MinAngleArrow() const { return _minAngleArrow; }
    float MaxAngleArrow() const { return _maxAngleArrow; }

private:
    Engine::Ref<Engine::CapsuleCollider> _playerCollider;
    float _minOffset = 0.0f;
    float _maxOffset = 0.0f;
    float _minAngleArrow = 0.0f;
    float _maxAngleArrow = 0.0f;
};
