#include "rewards/SuitcaseRewardedButton.h"

#include "engine/core/Log.h"
#include "rewards/BasePrizeItem.h"
#include "services/AdvertisingAdapter.h"

namespace Trosmel {

void SuitcaseRewardedButton::Init(std::function<std::string()> getPlacement,
                                  std::function<int()> getIteration,
                                  std::function<void(BasePrizeItem&)> clickHandler) {
    _getPlacement = std::move(getPlacement);
    _getIteration = std::move(getIteration);
    if (clickHandler) _subscriptions += _onClicked.Subscribe(std::move(clickHandler));
}

void SuitcaseRewardedButton::OnClickAds() {
    if (!_getPlacement || !_getIteration) {
        // Not initialised by a screen: nothing to open.
        Engine::Log::Errorf("_getPlacement null {0}, _getIteration is null {1}", !_getPlacement,
                            !_getIteration);
        return;
    }
    if (_getIteration() <= 0) {
        OnClickOpen();
        return;
    }
    auto* ads = AdvertisingAdapter::Instance();
    if (!ads) return;  // no ad gate: no video, the chest stays closed
    if (_rewardedAdsAbilityControl) _rewardedAdsAbilityControl->OnClick();
    Engine::Ref<SuitcaseRewardedButton> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (self) self->OnClickOpen();
        },
        _getPlacement());
}

void SuitcaseRewardedButton::OnClickOpen() {
    if (suitcaseItem) _onClicked.Invoke(*suitcaseItem);
}

void SuitcaseRewardedButton::SetDeactiveState() {
    if (_checker) _checker->SetActive(true);
    GetGameObject().SetActive(false);
}

void SuitcaseRewardedButton::OnEnable() {
    if (_checker) _checker->SetActive(false);
    if (_buttonAds) _buttonAds->SetActive(true);
    GetGameObject().SetActive(true);
}

void SuitcaseRewardedButton::Update() {
    if (_rewardedAdsAbilityControl && _getPlacement)
        _rewardedAdsAbilityControl->ChangePlacement(_getPlacement());
}

}  // namespace Trosmel
