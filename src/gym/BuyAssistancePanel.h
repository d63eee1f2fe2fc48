#pragma once
// The hire panel that pops up while the gym player stands at the assistant's
// desk: its animator shows ("Show") and hides ("Hide") it, each trigger set
// only when the state changes; it shows the hire's length and the hire-now
// button (bound by the assistant). While a hire was made before (the next one
// costs a video) the button's rewarded-video control is on while the panel shows.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class RewardedAdsAbilityControl;

class BuyAssistancePanel : public Engine::Behaviour {
public:
    static constexpr const char* STATE_NONE = "None";
    static constexpr const char* STATE_SHOW = "Show";
    static constexpr const char* STATE_HIDE = "Hide";

    // Set in the scene.
    Engine::Ref<Engine::Animator> _assistanceAnimator;
    Engine::Ref<Engine::Text> _textTime;
    Engine::Ref<Engine::Button> _btnHireNow;
    Engine::Ref<RewardedAdsAbilityControl> _rewardedAdsAbilityControl;

    Engine::Button* BtnHireNow() const { return _btnHireNow.Get(); }
    const std::string& CurretnState() const { return curretnState; }
    void SetCurretnState(std::string state) { curretnState = std::move(state); }

    void OpenPanel();
    void ClosePanel();
    // The hire's length as the assistant words it.
    void SetTime(const std::string& text);

private:
    void SetTrigger(const char* trigger);
    void SetRewardedControl(bool enabled);

    std::string curretnState = STATE_NONE;
};
