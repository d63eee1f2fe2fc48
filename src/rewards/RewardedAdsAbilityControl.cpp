/*
 * Keeps a video button's look in step with whether a rewarded ad is available, and carries a click
 * through to its reward. OnEnable starts from the unavailable look and FirstCheck corrects it a
 * frame later; Update then polls, and a click holds the unavailable look for TIME_BLOCK seconds.
 * ShowVideoThenGrant is the payout side: it calls grant at once when ads are forced, otherwise
 * from the ad's reward callback.
 */
#include "rewards/RewardedAdsAbilityControl.h"

#include "core/saves/Saves.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "engine/ui/Image.h"
#include "services/AdvertisingAdapter.h"

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void RewardedAdsAbilityControl::RewardedVideoAvailabilityChanged(bool a) {
    if (_button) _button->SetInteractable(a);
    SetActive(_adsIcon, a);
    SetActive(_indicator, !a);
    for (auto& go : _adsHide) SetActive(go, !a);
    for (auto& go : _adsShow) SetActive(go, a);
    SetActive(_glossFX, a);
    // The picture is swapped only when both sprites are set and the button's target graphic is an
    // Image.
    if (_spriteHideBtn && _spriteShowBtn && _button)
        if (auto* image = dynamic_cast<Engine::Image*>(_button->TargetGraphic()))
            image->SetSprite(a ? _spriteShowBtn : _spriteHideBtn);
    if (_animator) _animator->SetTrigger(a ? "Play" : "Stop");
}

void RewardedAdsAbilityControl::OnEnable() {
    _skipUpdatesLeft = SkipUpdates;
    if (!_button) _button = GetComponent<Engine::Button>();
    StartCoroutine(FirstCheck());
}

Engine::Routine RewardedAdsAbilityControl::FirstCheck() {
    RewardedVideoAvailabilityChanged(false);
    co_await Engine::NextFrame();
    // The component may have been disabled during the awaited frame.
    if (!IsActiveAndEnabled()) co_return;
    _adAvailable = AdvertisingAdapter::TryIsRewardedVideoAvailable(_placement);
    if (_adAvailable) RewardedVideoAvailabilityChanged(true);
}

void RewardedAdsAbilityControl::Update() {
    if (_indicator && _indicator->ActiveSelf()) {
        _rotationEuler.z += INDICATOR_DEGREES_PER_SECOND * Engine::Time::DeltaTime();
        _indicator->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(_rotationEuler));
    }
    // The counter drops even while blocked, so the first update after a block checks at once. With
    // SkipUpdates at 3, three updates are skipped and the fourth checks.
    if (--_skipUpdatesLeft >= 0 || IsBlocked()) return;
    _skipUpdatesLeft = SkipUpdates;
    const bool available = AdvertisingAdapter::TryIsRewardedVideoAvailable(_placement);
    // Acting only on a change keeps the animator trigger from firing again at each check.
    if (available == _adAvailable) return;
    _adAvailable = available;
    RewardedVideoAvailabilityChanged(available);
}

void RewardedAdsAbilityControl::OnClick() {
    if (IsBlocked()) return;
    _corBloking = StartCoroutine(Block());
}

Engine::Routine RewardedAdsAbilityControl::Block() {
    RewardedVideoAvailabilityChanged(false);
    co_await Engine::WaitForSeconds(TIME_BLOCK);
    RewardedVideoAvailabilityChanged(AdvertisingAdapter::TryIsRewardedVideoAvailable(_placement));
}

void RewardedAdsAbilityControl::StopBlocking() {
    StopCoroutine(_corBloking);
    _corBloking = {};
}

void RewardedAdsAbilityControl::OnDisable() {
    SetActive(_adsIcon, false);
    SetActive(_indicator, false);
    // A block cut short here never restores the button itself; FirstCheck does that on the next
    // enable.
    StopBlocking();
}

void RewardedAdsAbilityControl::ShowVideoThenGrant(Engine::Behaviour& button, const std::string& placement,
                                                   std::function<void()> grant, bool clickDecorator) {
    if (Modules::Saves::Saves::ForceRewardedAds().Value() != 0) {
        grant();
        return;
    }
    if (clickDecorator)
        if (auto* control = button.GetComponent<RewardedAdsAbilityControl>()) control->OnClick();
    auto* ads = AdvertisingAdapter::Instance();
    // Without an adapter no video can be shown, so grant is not called.
    if (!ads) return;
    // The reward may arrive after the button is destroyed; the Ref then stops grant from running
    // on a dead object.
    Engine::Ref<Engine::Behaviour> self(&button);
    ads->ShowRewardedVideo(
        [self, grant = std::move(grant)] {
            if (self) grant();
        },
        placement);
}
