#pragma once
// The start panel's level label: its translation's format filled with the
// level on screen (levels won + 1), written when enabled.
#include "engine/device/LocalizedString.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class LevelCount : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _textLevel;
    bool _isUpperCase = true;
    Engine::LocalizedString _levelTranslation;

    // Writes the label for a number of levels won.
    void LevelComplete_OnChanged(int value);
    void OnEnable() override;
};
