/*
 * The name is written on enabling and not refreshed afterwards, so a level change shows once the
 * object is enabled again.
 */
#pragma once
// Shows the current level's name when enabled.
#include "core/flow/LevelManager.h"
#include "devtools/DevelopmentWidget.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class DebugLevel : public DevelopmentWidget {
public:
    Engine::Ref<Engine::Text> _textLevel;

    void OnEnable() override {
        if (_textLevel) _textLevel->SetText(LevelManager::Namelevel());
    }
};
