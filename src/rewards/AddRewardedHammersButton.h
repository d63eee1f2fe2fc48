#pragma once
// The rewarded button of the boss-win panel, the bonus gate and the arena win
// screen. Its mode: coin mode (IsCoins, "boss_get_coins") adds coins; gym mode
// (IsDiamond, "meta_get_coins") adds coins and reports the multiplier as a gym
// coins multiplier; hammer mode (neither, "boss_get_hammers") adds hammers and
// reports it as a boss hammers multiplier. Coin mode wins over gym mode. It
// pays RewardedHammers once per showing, on the ad gate's reward event or on
// its video's callback, whichever comes first.
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "rewards/AddRewardedButtonBase.h"

class AddRewardedHammersButton : public AddRewardedButtonBase {
public:
    bool _isCoins = false;
    bool _isDiamond = false;  // gym mode, set in the scene
    std::vector<Engine::Ref<Engine::Text>> _labels;
    Engine::Ref<Engine::GameObject> _hammerIcon;
    Engine::Ref<Engine::GameObject> _coinIcon;
    Engine::Ref<Engine::GameObject> _fxHammer;
    Engine::Ref<Engine::GameObject> _fxCoin;

    bool IsCoins() const { return _isCoins; }
    bool IsDiamond() const { return _isDiamond; }
    // Coins when isCoin and not in gym mode, else the mode of the scene; picks the icon and the
    // burst, and points an availability decorator on its object at the mode's placement.
    void Init(bool isCoin);
    // The amount it adds once.
    int RewardedHammers() const { return _rewardedHammers; }
    void SetRewardedHammers(int amount) { _rewardedHammers = amount; }
    // The amount shown in its labels.
    int RewardedHammersForButton() const { return _rewardedHammersForButton; }
    void SetRewardedHammersForButton(int amount);
    std::string Placement() const override;

protected:
    void AddReward() override;
    void ShowAmount() override;
    bool GrantsOnRewardEvent() const override { return true; }

private:
    int _rewardedHammers = 0;
    int _rewardedHammersForButton = 0;
};
