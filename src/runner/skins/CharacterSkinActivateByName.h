#pragma once
// Extra step: activates or deactivates the rig object of a name.
#include <string>

#include "runner/skins/CharacterSkinImmediateStep.h"

class CharacterSkinActivateByName : public CharacterSkinImmediateStep<false> {
public:
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
    void DeclareFields(Engine::SettingsFields& f) override {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _setActive);
    }

    std::string _name;
    bool _setActive = false;
};
