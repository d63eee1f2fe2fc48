/*
 * Pays one number and shows another: _rewardedCoins goes to the soft currency, while the label
 * shows _rewardedCoinsForButton, which is set separately.
 */
#include "rewards/AddRewardedCoinsButton.h"

#include "core/saves/Saves.h"

using Modules::Saves::Saves;

void AddRewardedCoinsButton::SetRewardedCoinsForButton(int coins) {
    _rewardedCoinsForButton = coins;
    ShowAmount();
}

void AddRewardedCoinsButton::ShowAmount() {
    if (_label) _label->SetText(std::to_string(_rewardedCoinsForButton));
}

void AddRewardedCoinsButton::AddReward() {
    Saves::SoftCurrency().Add(_rewardedCoins);
}
