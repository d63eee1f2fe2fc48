#pragma once
// The open button of a full gift bar: a rewarded video ("gift_box", or none
// with the developer switch) hands out the gift: the gift skin is unlocked
// and worn (coins when there is none), the bar empties, and OpenAfterGift
// follows after a moment.
#include <vector>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Timers.h"

class GiftPanelController;

class OpenGiftButton : public Engine::Behaviour {
public:
    static constexpr const char* PLACEMENT = "gift_box";

    Engine::Ref<GiftPanelController> _giftPanel;
    std::vector<Engine::Ref<Engine::GameObject>> _show;
    std::vector<Engine::Ref<Engine::GameObject>> _hide;
    float _durationAfterOpen = 0.8f;
    SettingsAssetRef<VibrationConfig> _vibrationConfigGift;  // optional
    Engine::Ref<Engine::Animator> _girlAnimator;             // optional

    int RewardedCoinsForButton() const { return _rewardedCoinsForButton; }
    void SetRewardedCoinsForButton(int coins) { _rewardedCoinsForButton = coins; }
    Engine::Animator* AnimatorGift() const { return _animatorGift.Get(); }
    void SetAnimatorGift(Engine::Ref<Engine::Animator> animator) { _animatorGift = animator; }

    Engine::Event<> OpenAfterGift;

    void OpenGift();
    void ActionOpen() { OpenAfterGift.Invoke(); }

private:
    void Grant();

    int _rewardedCoinsForButton = 0;
    Engine::Ref<Engine::Animator> _animatorGift;
    Engine::TimerHandle _afterOpen;
};
