/*
 * Runs the build check before the button search, so a tool hidden in a release build never gets
 * its click listener. A button assigned in the scene takes precedence over a found one.
 */
#include "devtools/DebugButton.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"

void DebugButton::Start() {
    if (DevelopmentOnly() && !Engine::Application::IsDevelopmentBuild()) {
        GetGameObject().SetActive(false);
        return;
    }
    if (!_button) _button = GetComponent<Engine::Button>();
    if (!_button) _button = GetComponentInChildren<Engine::Button>(true);
    if (_button) _button->OnClick().AddListener(*this, [this] { OnClick(); });
}
