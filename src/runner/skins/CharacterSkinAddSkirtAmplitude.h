#pragma once
// Extra step: a SkirtWavingSpeedController on the rig root that slows the
// waving of the skirt renderer's own material while the character stands.
#include <string>

#include "runner/skins/CharacterSkinImmediateStep.h"

class CharacterSkinAddSkirtAmplitude : public CharacterSkinImmediateStep<true> {
public:
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
    void DeclareFields(Engine::SettingsFields& f) override { ENGINE_SETTINGS_FIELD(f, _skirtRendererName); }

    std::string _skirtRendererName;
};
