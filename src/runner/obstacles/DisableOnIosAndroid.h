#pragma once
// Switches its object off on its first frame on the platforms it names; this
// build runs as Android, so only `_disableOnAndroid` has an effect.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

class DisableOnIosAndroid : public Engine::Behaviour {
public:
    bool _disableOnIos = false;
    bool _disableOnAndroid = false;

    void Start() override {
        if (_disableOnAndroid) GetGameObject().SetActive(false);
    }
};
