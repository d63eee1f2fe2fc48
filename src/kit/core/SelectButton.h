#pragma once
// On its first frame hooks its button to its select action.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

namespace OrvantSDK {

class SelectButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _button;

    Engine::UIEvent<>& OnSelect() { return _onSelect; }
    void Start() override {
        if (_button) _button->OnClick().AddListener(*this, [this] { _onSelect.Invoke(); });
    }

private:
    Engine::UIEvent<> _onSelect;
};

}  // namespace OrvantSDK
