#pragma once
// Extra step: a HorsemanTailAdjust on the rig root, so the tail ("Tail01")
// bends with the body shape of the main renderer.
#include "runner/skins/CharacterSkinImmediateStep.h"
#include "runner/skins/TailAdjustPose.h"

class CharacterSkinAddTailAdjust : public CharacterSkinImmediateStep<true> {
public:
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
    // The pose's fields are the step's own (`_curve`, `_positionFlat`, ...).
    void DeclareFields(Engine::SettingsFields& f) override { _pose.DeclareFields(f); }

    TailAdjustPose _pose;
};
