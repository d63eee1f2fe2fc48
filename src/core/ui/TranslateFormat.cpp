/*
 * Fills a translated format with fixed values, from Start until OnDestroy.
 */
#include "core/ui/TranslateFormat.h"

#include "engine/device/Localization.h"
#include "engine/device/StringFormat.h"

void TranslateFormat::Start() {
    _languageChanged =
        Engine::Localization::LanguageChanged().Subscribe([this](const std::string&) { Apply(); });
    Apply();
}

void TranslateFormat::OnDestroy() {
    _languageChanged = {};
}

void TranslateFormat::Apply() {
    // The format is translated anew each time, so placeholders may sit in another order in each
    // language.
    if (auto* text = _textComponent.Get())
        text->SetText(Engine::StringFormat::Format(_textFormat.ToString(), _fillValues));
}
