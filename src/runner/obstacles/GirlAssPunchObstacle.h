#pragma once
// A rival on the track that wears a skin loaded at run time: on its first
// frame it asks its skin loader for `_skinId`; the skin's animator arrives
// with AnimatorChanged, and at SkinChanged it grows to `_assSize` and puts on
// one of the rig objects named in `_hairsNames`, chosen uniformly. It fights
// like the plain rival (GirlAssFight), its rig playing the mirrored side's
// animations. Touched before its skin has delivered the animator, it fights
// without its animations.
#include <string>
#include <vector>

#include "runner/AssGrow2.h"
#include "runner/obstacles/GirlAssFight.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/CharacterSkinController.h"
#include "runner/skins/ITriggeredBySkinChange.h"

class GirlAssPunchObstacle : public GirlAssFight, public ITriggeredBySkinChange {
public:
    void SetRigReferences(CharacterRigBonesReference* references) { _rigReferences = references; }
    void SetSkinLoader(CharacterSkinController* loader) { _skinLoader = loader; }
    void SetAssGrow2(AssGrow2* grow) { _assGrow2 = grow; }
    const std::string& SkinId() const { return _skinId; }
    void SetSkinId(std::string skinId) { _skinId = std::move(skinId); }
    void SetHairsNames(std::vector<std::string> names) { _hairsNames = std::move(names); }
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

    void Start() override;

    void RigDestroyed() override {}
    void RigChanged(const PlayerCharacterSkinSettings&, Engine::Transform&) override {}
    void AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator& animator) override {
        _animator = &animator;
    }
    void SkinChanged() override;

protected:
    Engine::Animator* FightAnimator() const override { return _animator.Get(); }
    bool MirroredTriggers() const override { return true; }

private:
    Engine::Ref<CharacterRigBonesReference> _rigReferences;
    Engine::Ref<CharacterSkinController> _skinLoader;
    Engine::Ref<AssGrow2> _assGrow2;
    std::string _skinId;
    std::vector<std::string> _hairsNames;
    Engine::Ref<Engine::Animator> _animator;
};
