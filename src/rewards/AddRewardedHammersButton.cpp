#include "rewards/AddRewardedHammersButton.h"

#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"

using Modules::Saves::Saves;

void AddRewardedHammersButton::SetRewardedHammersForButton(int amount) {
    _rewardedHammers = amount;
    for (auto& label : _labels)
        if (label) label->SetText(std::to_string(amount));
}

std::string AddRewardedHammersButton::Placement() const {
    if (_isDiamond) return "meta_get_coins";
    return _isCoins ? "boss_get_coins" : "boss_get_hammers";
}

void AddRewardedHammersButton::OnClick() {
    // Without the ad gate no video is offered: only the free paths grant.
    if (Saves::ForceRewardedAds().Value() == 1 || _isFirstSession) Grant();
}

void AddRewardedHammersButton::Grant() {
    if (_granted) return;
    _granted = true;
    if (_isCoins || _isDiamond)
        Saves::SoftCurrency().Add(_rewardedHammers);
    else
        Saves::HardCurrency().Add(_rewardedHammers);
    if (OnRewarded) OnRewarded(_isFirstSession);
    GetGameObject().SetActive(false);
}
