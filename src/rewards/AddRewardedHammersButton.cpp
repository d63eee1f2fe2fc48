#include "rewards/AddRewardedHammersButton.h"

#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"
#include "services/AdvertisingAdapter.h"

using Modules::Saves::Saves;

void AddRewardedHammersButton::SetRewardedHammersForButton(int amount) {
    _rewardedHammersForButton = amount;
    for (auto& label : _labels)
        if (label) label->SetText(std::to_string(amount));
}

std::string AddRewardedHammersButton::Placement() const {
    if (_isDiamond) return "meta_get_coins";
    return _isCoins ? "boss_get_coins" : "boss_get_hammers";
}

void AddRewardedHammersButton::OnClick() {
    if (Saves::ForceRewardedAds().Value() == 1 || _isFirstSession) {
        Grant();
        return;
    }
    auto* ads = AdvertisingAdapter::Instance();
    if (!ads) return;  // no ad gate: no video
    Engine::Ref<AddRewardedHammersButton> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (self) self->Grant();
        },
        Placement());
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
