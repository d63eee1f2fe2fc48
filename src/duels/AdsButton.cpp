/*
 * Turns a click into an upgrade, at once when the saved switch is 1 and otherwise from the reward
 * callback of a video; both ways end in Grant().
 */
#include "duels/AdsButton.h"

#include "core/saves/Saves.h"
#include "duels/IButtonUpgrade.h"
#include "duels/UpgradeFinishWell.h"
#include "duels/UpgradeStartUnits.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "services/AdvertisingAdapter.h"

namespace Jolvek {

void AdsButton::Start() {
    BaseButton::Start();
    if (_button) _button->OnClick().AddListener(*this, [this] { OnClick(); });
}

std::string AdsButton::Placement() const {
    // The wall is asked first, so it decides if both types are among the parents.
    if (GetComponentInParent<UpgradeFinishWell>(true)) return "skill_distance_upgrade";
    if (GetComponentInParent<UpgradeStartUnits>(true)) return "skill_damage_upgrade";
    return "Empty";
}

void AdsButton::OnClick() {
    if (Modules::Saves::Saves::ForceRewardedAds().Value() == 1) {
        Grant();
        return;
    }
    // Told of the click before the gate is looked up, so it hears of it even when there is no
    // gate.
    if (auto* control = GetComponent<RewardedAdsAbilityControl>()) control->OnClick();
    auto* ads = AdvertisingAdapter::Instance();
    if (!ads) return;  // no ad gate: no video
    // The reward may come after the button is gone, so the callback checks a Ref instead of using
    // a bare this.
    Engine::Ref<AdsButton> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (self) self->Grant();
        },
        Placement());
}

void AdsButton::Grant() {
    if (auto* upgrade = GetComponentInParent<IButtonUpgrade>(true))
        upgrade->DoUpgradeAds();
    else
        Engine::Log::Warning("IButtonUpgrade is null");
}

}  // namespace Jolvek
