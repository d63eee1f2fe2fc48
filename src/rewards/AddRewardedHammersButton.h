#pragma once
// The rewarded button of the boss-win panel and of the bonus gate: coins (coin
// and arena mode) or hammers, granted once: at once when rewarded ads are
// forced or on a first-session button, else after a rewarded video of the ad
// gate (OnRewardedClosed when none rewards).
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class AddRewardedHammersButton : public Engine::Behaviour {
public:
    bool _isCoins = false;
    bool _isDiamond = false;  // arena mode, set in the scene
    bool _isFirstSession = false;
    int _bonusGateX = 0;
    std::vector<Engine::Ref<Engine::Text>> _labels;
    // Called with whether it was the first-session variant, after granting (the win panel's Reward).
    std::function<void(bool)> OnRewarded;
    Engine::Event<> OnRewardedClosed;

    void Init(bool isCoin) { _isCoins = isCoin && !_isDiamond; }
    // The amount it adds once.
    int RewardedHammers() const { return _rewardedHammers; }
    void SetRewardedHammers(int amount) { _rewardedHammers = amount; }
    // The amount shown in its labels.
    int RewardedHammersForButton() const { return _rewardedHammersForButton; }
    void SetRewardedHammersForButton(int amount);
    int BonusGateX() const { return _bonusGateX; }
    void SetBonusGateX(int x) { _bonusGateX = x; }
    // The rewarded-video placement of the current mode.
    std::string Placement() const;
    void OnClick();
    bool Granted() const { return _granted; }

private:
    void Grant();
    int _rewardedHammers = 0;
    int _rewardedHammersForButton = 0;
    bool _granted = false;
};
