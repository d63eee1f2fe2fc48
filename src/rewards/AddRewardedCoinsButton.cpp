#include "rewards/AddRewardedCoinsButton.h"

#include <string>

#include "core/saves/Saves.h"

using Modules::Saves::Saves;

void AddRewardedCoinsButton::SetRewardedCoinsForButton(int coins) {
    _rewardedCoinsForButton = coins;
    if (_label) _label->SetText(std::to_string(coins));
}

void AddRewardedCoinsButton::OnClick() {
    // Without the ad gate no video is offered: only the free paths grant.
    if (Saves::ForceRewardedAds().Value() == 1 || _isFirstSession) Grant(false);
}

void AddRewardedCoinsButton::Grant(bool isAds) {
    Saves::SoftCurrency().Add(_rewardedCoins);
    if (OnRewarded) OnRewarded(isAds);
}
