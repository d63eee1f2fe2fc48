/*
 * Keeps a label in the current language: OnEnable subscribes to language changes and writes at
 * once, OnDisable drops the subscription.
 */
#include "core/ui/LocalizedText.h"

#include "engine/device/Localization.h"

void LocalizedText::OnEnable() {
    _languageChanged =
        Engine::Localization::LanguageChanged().Subscribe([this](const std::string&) { Apply(); });
    Apply();
}

void LocalizedText::OnDisable() {
    _languageChanged = {};
}

void LocalizedText::Apply() {
    if (auto* text = _text.Get()) text->SetText(_term.ToString());
}
