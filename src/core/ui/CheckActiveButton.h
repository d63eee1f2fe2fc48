#pragma once
// When enabled, hides its own object while another object is active.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class CheckActiveButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _gameObject;
    void OnEnable() override {
        if (Engine::GameObject* other = _gameObject.Get(); other && other->ActiveSelf())
            GetGameObject().SetActive(false);
    }
};
