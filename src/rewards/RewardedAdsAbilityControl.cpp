#include "rewards/RewardedAdsAbilityControl.h"

#include "engine/scene/Wait.h"

void RewardedAdsAbilityControl::OnClick() {
    if (_blocked) return;
    StartCoroutine(Block());
}

Engine::Routine RewardedAdsAbilityControl::Block() {
    _blocked = true;
    if (_button) _button->SetInteractable(false);
    co_await Engine::WaitForSeconds(BLOCK_SECONDS);
    _blocked = false;
    CheckAvailability();
}

void RewardedAdsAbilityControl::CheckAvailability() {
    // The ad gate reports no video until it exists; the button stays usable then.
    if (_button) _button->SetInteractable(true);
}
