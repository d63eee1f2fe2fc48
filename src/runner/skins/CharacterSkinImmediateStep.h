#pragma once
// The base of the extra steps that load nothing and finish inside Do; `After`
// says whether they run after the animator.
#include "runner/skins/CharacterSkinDoAdditionalAction.h"

template <bool After>
class CharacterSkinImmediateStep : public CharacterSkinDoAdditionalAction {
public:
    bool AfterAnimator() const override { return After; }
    void LoadRequiredAssets() override {}
    bool Running() const override { return false; }
};
