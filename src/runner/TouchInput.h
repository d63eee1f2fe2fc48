#pragma once
// The runner's touch input (a scene component of the game scene). So far the
// character's transform, which the game flow sets when it creates the
// character, and the stored drag direction the states read (zero while no
// finger drags); the drag reading comes with the input.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class TouchInput : public Engine::Behaviour {
public:
    Engine::Transform* PlayerTransform() const { return _playerTransform.Get(); }
    void SetPlayerTransform(Engine::Transform* t) { _playerTransform = t; }
    Engine::Vector3 DragDirection() const { return _dragDirection; }
    void SetDragDirection(Engine::Vector3 direction) { _dragDirection = direction; }

private:
    Engine::Ref<Engine::Transform> _playerTransform;
    Engine::Vector3 _dragDirection;
};
