/*
 * OpenGift passes Grant as the callback of the rewarded video. Grant plays the effects, settles
 * the reward in the saves, swaps the visible objects and leaves a timer behind to announce the
 * end.
 */
#include "rewards/OpenGiftButton.h"

#include "core/saves/Saves.h"
#include "engine/core/Trace.h"
#include "rewards/GiftPanelController.h"
#include "rewards/RewardedAdsAbilityControl.h"

using Modules::Saves::Saves;

void OpenGiftButton::OpenGift() {
    RewardedAdsAbilityControl::ShowVideoThenGrant(*this, PLACEMENT, [this] { Grant(); });
}

void OpenGiftButton::Grant() {
    if (auto* vibration = _vibrationConfigGift.Get()) vibration->Vibrate();
    if (_animatorGift) _animatorGift->SetTrigger("Get");
    if (_girlAnimator) {
        _girlAnimator->SetInteger("ID", Saves::SkinWin().Value());
        _girlAnimator->SetTrigger("Play");
    }
    Saves::GiftSkinId().SetValue("");
    std::string given;
    if (_giftPanel) {
        if (const auto& skin = _giftPanel->Skin()) {
            // Unlocked before it is selected, because subscribers to SelectedStoreItem may look
            // for locked skins at once, as OpenTryNewSkin does, and must not find this one.
            Saves::StoreItem(*skin).SetIsLocked(false);
            Saves::SelectedStoreItem().SetValue(skin->Id());
            given = skin->Id();
        } else {
            Saves::SoftCurrency().Add(_rewardedCoinsForButton);
        }
    }
    Saves::GiftProgress().SetValue(0.0f);
    Engine::Trace::Write("gift", {{"event", "opened"}, {"skin", given}});
    for (auto& go : _hide)
        if (go) go->SetActive(false);
    for (auto& go : _show)
        if (go) go->SetActive(true);
    Engine::TimerOptions options;
    options.name = "OpenGiftButton.OpenAfterGift";
    options.scene = GetGameObject().GetScene();
    // The timer can outlast the button, so its callback holds a Ref and checks it instead of
    // capturing this.
    Engine::Ref<OpenGiftButton> self(this);
    _afterOpen = Engine::Timers::After(
        _durationAfterOpen,
        [self] {
            if (self) self->OpenAfterGift.Invoke();
        },
        std::move(options));
    GetGameObject().SetActive(false);
}
