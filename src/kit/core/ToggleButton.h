#pragma once
// An on/off button of the debug views: IsEnabled switches between its on and
// off look and raises OnValueChanged; a click flips it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace OrvantSDK {

class ToggleButton : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::GameObject> _onLook;
    Engine::Ref<Engine::GameObject> _offLook;

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value) {
        _isEnabled = value;
        if (_onLook) _onLook->SetActive(value);
        if (_offLook) _offLook->SetActive(!value);
        _onValueChanged.Invoke(value);
    }
    Engine::UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(Engine::PointerEventData&) override { SetIsEnabled(!_isEnabled); }

private:
    bool _isEnabled = false;
    Engine::UIEvent<bool> _onValueChanged;
};

}  // namespace OrvantSDK
