#pragma once
// The settings screen's language list: shown or hidden as
// Saves.LocalizationPanel remembers (1 shown), shown on
// GameEvents.OnLocalizationPanel. A choice in the drop-down (bound to
// OnValueChangetEvent) makes that language current and raises
// GameEvents.OnChangeLanguage with its index 0.05 s later. NextLanguage
// (also on releasing N) selects the next enabled language, wrapping to the
// first.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Dropdown.h"

namespace Jolvo {

class ToggleLocalizationContainer : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _forShow;
    Engine::Ref<Engine::Dropdown> _dropDown;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Show();
    void Hide();
    void Toggle();
    void OnValueChangetEvent(int indexLanguage);
    void NextLanguage();

private:
    Engine::Routine RaiseLanguageChanged(int indexLanguage);
    Engine::Subscription _onLocalizationPanel;
};

}  // namespace Jolvo
