#pragma once
// Scaled gravity for one body: every physics step adds the world gravity times
// _upGravity to the rigid body on its own object, as an acceleration.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class PhysicsGravity : public Engine::Behaviour {
public:
    float _upGravity = 1.0f;

    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
};
