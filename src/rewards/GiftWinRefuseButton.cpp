/*
 * A click may first ask for an interstitial, then runs OnInterSuccess, whose latch lets one call
 * reset the gift saves and restart the game.
 */
#include "rewards/GiftWinRefuseButton.h"

#include <string>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "engine/core/Trace.h"
#include "rewards/GiftPanelController.h"
#include "services/AdvertisingAdapter.h"

using Modules::Saves::Saves;

void GiftWinRefuseButton::ClickHandler() {
    if (Saves::ForceRewardedAds().Value() == 0 && !Saves::IsInterstitialAdsPlacementBeforeWin())
        AdvertisingAdapter::TryShowInterstitial("int_win");
    OnInterSuccess();
}

void GiftWinRefuseButton::OnInterSuccess() {
    if (_isClick) return;
    _isClick = true;
    // Without a panel or a skin the id is empty, and it still replaces the previously declined one
    // below.
    const std::string declined = _giftPanel && _giftPanel->Skin() ? _giftPanel->Skin()->Id() : std::string();
    Saves::GiftSkinId().SetValue("");
    Saves::GiftLastId().SetValue(declined);
    Saves::GiftProgress().SetValue(0.0f);
    Engine::Trace::Write("gift", {{"event", "declined"}, {"skin", declined}});
    GameEvents::OnRestartGame.Invoke();
}
