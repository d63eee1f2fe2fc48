#pragma once
// On its first frame, and again whenever the current language changes, writes the translation of _textFormat
// used as a composite format filled with _fillValues ({0} is the first).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/device/LocalizedString.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class TranslateFormat : public Engine::Behaviour {
public:
    Engine::LocalizedString _textFormat;
    std::vector<std::string> _fillValues;
    Engine::Ref<Engine::Text> _textComponent;

    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
    Engine::Subscription _languageChanged;
};
