#pragma once
// Stays on another object's world position every frame.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class Constraint_Point : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> sender;
    void Update() override;
};
