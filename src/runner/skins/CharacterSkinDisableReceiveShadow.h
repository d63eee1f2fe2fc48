#pragma once
// Extra step: the skinned renderer of a rig object no longer receives shadows.
#include <string>

#include "runner/skins/CharacterSkinImmediateStep.h"

class CharacterSkinDisableReceiveShadow : public CharacterSkinImmediateStep<false> {
public:
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
    void DeclareFields(Engine::SettingsFields& f) override { ENGINE_SETTINGS_FIELD(f, _rendererName); }

    std::string _rendererName;
};
