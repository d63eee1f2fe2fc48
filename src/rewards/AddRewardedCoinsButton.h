#pragma once
// The runner win panel's rewarded multiplier button: adds RewardedCoins to the
// coins after a rewarded video ("boss_get_coins"), or at once when rewarded
// ads are forced or on a first-session copy; shows RewardedCoinsForButton.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "rewards/AddRewardedButtonBase.h"

class AddRewardedCoinsButton : public AddRewardedButtonBase {
public:
    static constexpr const char* PLACEMENT = "boss_get_coins";
    Engine::Ref<Engine::Text> _label;

    // The coins it adds.
    int RewardedCoins() const { return _rewardedCoins; }
    void SetRewardedCoins(int coins) { _rewardedCoins = coins; }
    // The amount shown on it.
    int RewardedCoinsForButton() const { return _rewardedCoinsForButton; }
    void SetRewardedCoinsForButton(int coins);
    std::string Placement() const override { return PLACEMENT; }

protected:
    void AddReward() override;
    void ShowAmount() override;

private:
    int _rewardedCoins = 0;
    int _rewardedCoinsForButton = 0;
};
