#pragma once
// The base of the developer buttons: on its first frame it finds its button
// (on its own object, else among its children) and runs OnClick on each click.
// A button that is for development builds only (DevelopmentOnly) deactivates
// its object on that frame outside one.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class DebugButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _button;

    void Start() override;
    virtual void OnClick() = 0;

protected:
    virtual bool DevelopmentOnly() const { return false; }
};
