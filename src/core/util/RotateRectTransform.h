#pragma once
// Spins its object about the local z axis at `_speed` degrees per second.
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class RotateRectTransform : public Engine::Behaviour {
public:
    float _speed = 0.0f;
    void Update() override {
        Engine::Transform& t = GetTransform();
        float z = t.LocalEulerAngles().z;
        t.SetLocalEulerAngles(Engine::Vector3(0, 0, z + _speed * Engine::Time::DeltaTime()));
    }
};
