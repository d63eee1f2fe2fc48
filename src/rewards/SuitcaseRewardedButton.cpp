/*
 * Decides what a click on a chest's button leads to: an opening right away, or a rewarded video
 * whose reward leads to the same opening. Both paths end in OnClickOpen, which passes the chest to
 * the handler given to Init, so Init has to come before the first click. Separately,
 * DoPotOutImageToInto and PutOutImage split the button's picture into a backing child and a
 * transparent image, in two steps.
 */
#include "rewards/SuitcaseRewardedButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Wait.h"
#include "engine/ui/RectTransform.h"
#include "rewards/BasePrizeItem.h"
#include "services/AdvertisingAdapter.h"

namespace Trosmel {

void SuitcaseRewardedButton::Init(std::function<std::string()> getPlacement,
                                  std::function<int()> getIteration,
                                  std::function<void(BasePrizeItem&)> clickHandler) {
    _getPlacement = std::move(getPlacement);
    _getIteration = std::move(getIteration);
    // The getters are replaced but the handler is added, so call Init once per button; a second
    // call would make one click reach two handlers.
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
    // Comes after the gate check, so a click without a gate does not block the button.
    if (_rewardedAdsAbilityControl) _rewardedAdsAbilityControl->OnClick();
    // The reward can arrive after the screen has destroyed this chest, so the callback holds a Ref
    // and tests it.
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
    // The screen's placement changes as chests open, from "prize_box2" after one to "prize_box3"
    // after two, so it is copied each frame to match the video a click would ask for.
    if (_rewardedAdsAbilityControl && _getPlacement)
        _rewardedAdsAbilityControl->ChangePlacement(_getPlacement());
}

void SuitcaseRewardedButton::DoPotOutImageToInto() {
    Engine::Image* source = GetComponent<Engine::Image>();
    if (!source) {
        Engine::Log::Warningf("{}: no image to put out", GetGameObject().Name());
        return;
    }
    // The engine does not copy scene objects: the copy is a child with the image's look.
    auto* child = Engine::GameObject::CreateWith<Engine::RectTransform>("Image", GetGameObject().GetScene());
    child->GetTransform().SetParent(&GetTransform(), false);
    auto& copy = child->AddComponent<Engine::Image>();
    copy.SetSprite(source->GetSprite());
    copy.SetImageType(source->ImageType());
    copy.SetColor(source->GetColor());
    StartCoroutine(PutOutImage(source, &copy));
}

Engine::Routine SuitcaseRewardedButton::PutOutImage(Engine::Ref<Engine::Image> source,
                                                    Engine::Ref<Engine::Image> copy) {
    co_await Engine::WaitForSeconds(0.1f);
    // Either image may have been destroyed during the wait.
    if (!source || !copy) co_return;
    copy->GetTransform().SetAsFirstSibling();
    source->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Read again in case the button's sprite changed during the wait. The colour is not, since the
    // own image has just been made transparent.
    copy->SetSprite(source->GetSprite());
    copy->GetGameObject().SetName("back");
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&copy->GetTransform())) {
        rect->SetAnchorMin(Engine::Vector2(rect->AnchorMin().x, 0.0f));
        rect->SetAnchorMax(Engine::Vector2(rect->AnchorMax().x, 0.0f));
    }
}

}  // namespace Trosmel
