#pragma once
// Extra step: a SkirtBlendShape on the skirt object `_name`, whose blend shape 0
// follows blend shape `_blendshapeId` of the renderer `_sender`.
#include <string>

#include "runner/skins/CharacterSkinImmediateStep.h"

class CharacterSkinAddSkirtBlendShape : public CharacterSkinImmediateStep<true> {
public:
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
    void DeclareFields(Engine::SettingsFields& f) override {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _sender);
        ENGINE_SETTINGS_FIELD(f, _blendshapeId);
        ENGINE_SETTINGS_FIELD(f, _difference);
    }

    std::string _name;
    std::string _sender;
    int _blendshapeId = 1;
    float _difference = 0.0f;
};
