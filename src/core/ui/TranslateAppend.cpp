/*
 * Joins a translated text with a fixed one and rewrites it on each language change, from Start
 * until OnDestroy.
 */
#include "core/ui/TranslateAppend.h"

#include "engine/device/Localization.h"

void TranslateAppend::Start() {
    _languageChanged =
        Engine::Localization::LanguageChanged().Subscribe([this](const std::string&) { Apply(); });
    Apply();
}

void TranslateAppend::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    _languageChanged = {};
}

void TranslateAppend::Apply() {
    auto* text = _textComponent.Get();
    if (!text) return;
    auto translated = _textLocalized.ToString();
    text->SetText(_atStart ? _textToAdd + translated : translated + _textToAdd);
}
