#pragma once
// The win panel's rewarded multiplier button: the coins it adds after a
// rewarded video, or at once when rewarded ads are forced or on a
// first-session button.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class AddRewardedCoinsButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _label;
    bool _isFirstSession = false;
    // Called with whether the reward came from a video, after paying (the win panel's Reward).
    std::function<void(bool)> OnRewarded;

    // The coins it adds.
    int RewardedCoins() const { return _rewardedCoins; }
    void SetRewardedCoins(int coins) { _rewardedCoins = coins; }
    // The amount shown on it.
    int RewardedCoinsForButton() const { return _rewardedCoinsForButton; }
    void SetRewardedCoinsForButton(int coins);
    void OnClick();

private:
    void Grant(bool isAds);
    int _rewardedCoins = 0;
    int _rewardedCoinsForButton = 0;
};
