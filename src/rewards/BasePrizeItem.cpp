/*
 * Keeps the part of a chest that its variants share: hiding, the one-time switch to the second
 * look, and passing a tap on to the open button.
 */
#include "rewards/BasePrizeItem.h"

#include "rewards/SuitcaseRewardedButton.h"

namespace Trosmel {

SuitcaseRewardedButton* BasePrizeItem::ButtonRewarded() const {
    return _suitcaseRewarded.Get();
}

void BasePrizeItem::SetButtonRewarded(SuitcaseRewardedButton* button) {
    _suitcaseRewarded = button;
}

void BasePrizeItem::Hide() {
    if (_rootObject) _rootObject->SetActive(false);
}

void BasePrizeItem::StateSecond() {
    // The latch makes repeat calls harmless, so the trigger is not set again by a later call.
    if (_isStateSecond) return;
    _isStateSecond = true;
    Trigger(_animatorMain, STATE_SECOND);
    if (_firstStateButton) _firstStateButton->GetGameObject().SetActive(false);
}

void BasePrizeItem::OnClick() {
    if (auto* button = ButtonRewarded()) button->OnClickAds();
}

void BasePrizeItem::Trigger(const Engine::Ref<Engine::Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace Trosmel
