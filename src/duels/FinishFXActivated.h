#pragma once
// Switches its effect objects on whenever the character enters its trigger.
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class FinishFXActivated : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> _fxObjects;

    void OnTriggerEnter(Engine::Collider& other) override;
};
