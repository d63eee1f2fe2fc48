#pragma once
// On its first frame, and again whenever the current language changes, writes the translation of
// _textLocalized with _textToAdd after it, or before it when _atStart is set.
#include <string>

#include "engine/core/Event.h"
#include "engine/device/LocalizedString.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class TranslateAppend : public Engine::Behaviour {
public:
    Engine::LocalizedString _textLocalized;
    std::string _textToAdd;
    Engine::Ref<Engine::Text> _textComponent;
    bool _atStart = false;

    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
    Engine::Subscription _languageChanged;
};
