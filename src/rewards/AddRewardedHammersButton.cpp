/*
 * Turns one button into a coin, gym or hammer payout. Init has to settle the mode before anything
 * else is asked of the button, because Placement and AddReward both read the flag it writes. The
 * amount in the labels and the amount paid are separate fields, so setting one leaves the other as
 * it was.
 */
#include "rewards/AddRewardedHammersButton.h"

#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

void AddRewardedHammersButton::Init(bool isCoin) {
    // Gym mode overrides the argument: Init(true) on a gym button leaves coins false, so it shows
    // the hammer icon and burst while its placement is "meta_get_coins".
    const bool coins = isCoin && !_isDiamond;
    _isCoins = coins;
    _fx = coins ? _fxCoin : _fxHammer;
    if (_coinIcon) _coinIcon->SetActive(coins);
    if (_hammerIcon) _hammerIcon->SetActive(!coins);
    if (auto* look = GetComponent<RewardedAdsAbilityControl>()) look->ChangePlacement(Placement());
}

void AddRewardedHammersButton::SetRewardedHammersForButton(int amount) {
    _rewardedHammersForButton = amount;
    ShowAmount();
}

void AddRewardedHammersButton::ShowAmount() {
    for (auto& label : _labels)
        if (label) label->SetText(std::to_string(_rewardedHammersForButton));
}

std::string AddRewardedHammersButton::Placement() const {
    if (_isCoins) return "boss_get_coins";
    return _isDiamond ? "meta_get_coins" : "boss_get_hammers";
}

void AddRewardedHammersButton::AddReward() {
    if (_isCoins) {
        Saves::SoftCurrency().Add(_rewardedHammers);
        return;
    }
    EventsAnalytics* analytics = EventsAnalytics::Instance();
    if (_isDiamond) {
        if (analytics) analytics->AnalyticsEventMetaCoinsMultiplier(BonusGateX());
        Saves::SoftCurrency().Add(_rewardedHammers);
    } else {
        if (analytics) analytics->AnalyticsEventBossHammersMultiplier(BonusGateX());
        Saves::HardCurrency().Add(_rewardedHammers);
    }
}
