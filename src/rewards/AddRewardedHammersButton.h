#pragma once
// The rewarded button of the boss-win panel and of the bonus gate: coins (coin
// and arena mode) or hammers, granted once.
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
    int RewardedHammers() const { return _rewardedHammers; }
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
    bool _granted = false;
};
