/*
 * Keeps the language list's visibility and its saved flag in step, and passes a language choice on
 * to the rest of the game. Show and Hide both write the flag, so Awake, Toggle and the panel event
 * go through them. Language changes run from the drop-down to OnValueChangetEvent, which sets the
 * language at once and leaves the event to a coroutine.
 */
#include "core/flow/ToggleLocalizationContainer.h"

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "engine/device/Localization.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

using Modules::Saves::Saves;

namespace Jolvo {

void ToggleLocalizationContainer::Awake() {
    if (Saves::LocalizationPanel().Value() != 0)
        Show();
    else
        Hide();
}

void ToggleLocalizationContainer::OnEnable() {
    _onLocalizationPanel = GameEvents::OnLocalizationPanel.Subscribe([this] { Show(); });
}

void ToggleLocalizationContainer::OnDisable() {
    // The empty subscription takes the place of the one made in OnEnable, which makes a new one
    // next time.
    _onLocalizationPanel = {};
}

void ToggleLocalizationContainer::Update() {
    if (Engine::Input::GetKeyUp(Engine::KeyCode::N)) NextLanguage();
}

void ToggleLocalizationContainer::Show() {
    if (auto* t = _forShow.Get()) t->GetGameObject().SetActive(true);
    // The flag is saved even when _forShow is unset.
    Saves::LocalizationPanel().SetValue(1);
}

void ToggleLocalizationContainer::Hide() {
    if (auto* t = _forShow.Get()) t->GetGameObject().SetActive(false);
    Saves::LocalizationPanel().SetValue(0);
}

void ToggleLocalizationContainer::Toggle() {
    if (Saves::LocalizationPanel().Value() != 0)
        Hide();
    else
        Show();
}

void ToggleLocalizationContainer::OnValueChangetEvent(int indexLanguage) {
    Engine::Localization::SetCurrentLanguageIndex(indexLanguage);
    StartCoroutine(RaiseLanguageChanged(indexLanguage));
}

Engine::Routine ToggleLocalizationContainer::RaiseLanguageChanged(int indexLanguage) {
    co_await Engine::WaitForSeconds(0.05f);
    if (GameEvents::OnChangeLanguage.HasHandlers()) GameEvents::OnChangeLanguage.Invoke(indexLanguage);
}

void ToggleLocalizationContainer::NextLanguage() {
    auto* dropDown = _dropDown.Get();
    if (!dropDown) return;
    auto languages = Engine::Localization::Languages();
    int index = Engine::Localization::CurrentLanguageIndex();
    int next = index + 1;
    // With three languages and index 2, next becomes 3 and wraps to 0.
    if (next >= int(languages.size())) next = 0;
    // Only the drop-down is moved here; the language itself changes through its bound handler.
    dropDown->SetValue(next);
}

}  // namespace Jolvo
