#pragma once
// A text label that shows the translation of one term: written when enabled
// and again whenever the current language changes.
#include "engine/core/Event.h"
#include "engine/device/LocalizedString.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class LocalizedText : public Engine::Behaviour {
public:
    Engine::LocalizedString _term;
    Engine::Ref<Engine::Text> _text;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    Engine::Subscription _languageChanged;
};
