#pragma once
// Puts its own rigid body to sleep on its first frame.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"

class RB_Sleep : public Engine::Behaviour {
public:
    void Start() override {
        if (auto* rb = GetComponent<Engine::Rigidbody>()) rb->Sleep();
    }
};
