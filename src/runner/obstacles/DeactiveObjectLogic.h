#pragma once
// A hide trigger of the collect hint: the character entering it raises
// GameEvents::OnGameCollectHide.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class DeactiveObjectLogic : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::GameObject> _goActive;  // not read
};
