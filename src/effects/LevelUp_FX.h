#pragma once
// The level-up glow of a character: a listener of its skin changes that
// collects the skinned renderers of each loaded rig. LevelUp places the
// particle effect at the rig's "Spine1" bone (offset along the bone's forward
// by `fxOffset`, axis by axis, with the bone's rotation), plays it, and for
// about half a second writes "_Add_FX" = addCurve(t), t growing by twice the
// frame time, into every material of the collected renderers. A rig without
// "Spine1" shows no glow.
#include <vector>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/ITriggeredBySkinChange.h"

class LevelUp_FX : public Engine::Behaviour, public ITriggeredBySkinChange {
public:
    static constexpr const char* SPINE = "Spine1";
    static constexpr const char* ADD_FX = "_Add_FX";

    Engine::Ref<CharacterRigBonesReference> rigRefs;
    Engine::AnimationCurve addCurve;
    Engine::Ref<Engine::ParticleSystem> ps;
    Engine::Vector3 fxOffset;

    // False (and nothing happens) when the rig has no "Spine1".
    bool LevelUp();

    void RigDestroyed() override {}
    void RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform& rig) override;
    void AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator&) override {}
    void SkinChanged() override {}

private:
    Engine::Routine Glow();

    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> _renderers;
};
