#pragma once
// Steps the saved win pose (SkinWin) to the next of _maxAnimation poses,
// wrapping to 0, and plays it on _animatorGirl ("ID" and the trigger "Play").
// With no poses configured (_maxAnimation 0 or less) the pose stays 0.
#include "devtools/DebugButton.h"
#include "engine/anim/Animator.h"

class NextAnimationDebug : public DebugButton {
public:
    int _maxAnimation = 0;
    Engine::Ref<Engine::Animator> _animatorGirl;

    void OnClick() override;

protected:
    bool DevelopmentOnly() const override { return true; }
};
