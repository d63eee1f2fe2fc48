#pragma once
// The base of the game's click buttons: on its first frame it binds its
// button's click to ClickHandler, then calls StartAdditional.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class ButtonClickHandler : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _button;

    void Start() override;
    virtual void StartAdditional() {}
    virtual void ClickHandler() = 0;
};
