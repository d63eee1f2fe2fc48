#pragma once
// The runner's touch input (a scene component of the game scene). So far only
// the character's transform, which the game flow sets when it creates the
// character; the drag reading comes with the input.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class TouchInput : public Engine::Behaviour {
public:
    Engine::Transform* PlayerTransform() const { return _playerTransform.Get(); }
    void SetPlayerTransform(Engine::Transform* t) { _playerTransform = t; }

private:
    Engine::Ref<Engine::Transform> _playerTransform;
};
