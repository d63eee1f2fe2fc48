#pragma once
// Extra step: secondary-motion chains (hair, ears, tails) with the colliders
// they keep out of. Each chain starts at the object its entry names, updates
// 45 times a second, shares the step's colliders, and steadies in: its weight
// is 0 at once and on each of the next 14 frames, and 1 from the 15th on.
#include <vector>

#include "engine/anim/SecondaryMotionChain.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "runner/skins/CharacterSkinImmediateStep.h"
#include "runner/skins/SpringBonesCollisionData.h"
#include "runner/skins/SpringBonesData.h"

class CharacterSkinAddSpringBonesWithCollision : public CharacterSkinImmediateStep<true> {
public:
    static constexpr int REPEAT_STEADY = 15;
    static constexpr float UPDATE_RATE = 45.0f;

    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
    void DeclareFields(Engine::SettingsFields& f) override {
        ENGINE_SETTINGS_FIELD(f, _springBones);
        ENGINE_SETTINGS_FIELD(f, _colliders);
    }

    std::vector<SpringBonesData> _springBones;
    std::vector<SpringBonesCollisionData> _colliders;

private:
    static Engine::Task<void> Steady(Engine::Ref<Engine::SecondaryMotionChain> chain);
};
