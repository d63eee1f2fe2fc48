#pragma once
// Moves a visual smoothly between physics steps: the parent's body position
// of the last step plus its velocity times the time since that step.
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SmoothFixedUpdate : public Engine::Behaviour {
public:
    Engine::Vector3 fixed_position;
    Engine::Vector3 velocity;
    Engine::Ref<Engine::Rigidbody> rb;

    void Start() override {
        if (Engine::Transform* parent = GetTransform().Parent())
            rb = parent->GetComponent<Engine::Rigidbody>();
    }
    void FixedUpdate() override {
        Engine::Rigidbody* body = rb.Get();
        if (!body) return;
        velocity = body->Velocity();
        fixed_position = body->Position();
        _stepTime = Engine::Time::FixedTime();
        _recorded = true;
    }
    void Update() override {
        if (!_recorded) return;
        GetTransform().SetPosition(fixed_position + velocity * (Engine::Time::GameTime() - _stepTime));
    }

private:
    float _stepTime = 0.0f;
    bool _recorded = false;
};
