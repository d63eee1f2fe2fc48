#pragma once
// One clip a skin replaces for one animation set: the name of a clip of the
// loaded controller and the address of its replacement (content/anim/clips/).
#include <string>

#include "engine/assets/SettingsFields.h"
#include "runner/skins/AnimationsSet.h"

struct ClipOverrideInfo {
    AnimationsSet animationsSet = AnimationsSet::Action;
    std::string clipOldId;
    std::string clipNew;
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, animationsSet);
        ENGINE_SETTINGS_FIELD(f, clipOldId);
        ENGINE_SETTINGS_FIELD(f, clipNew);
    }
};
