/*
 * Unlocks the tried skin, ends the try and starts the two timed steps that follow. A click reaches
 * Grant directly with the switch on, otherwise through the video's reward. Grant hides this button
 * and the lower one, schedules the return of the lower one and tells TryNewSkinBuy to start its
 * own exit.
 */
#include "rewards/TrySkinBuyReceiveButton.h"

#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "rewards/TryNewSkinBuy.h"
#include "rewards/TrySkinBuyRefuse.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

void TrySkinBuyReceiveButton::OnEnable() {
    if (_refuseButton) _refuseButton->Show();
}

void TrySkinBuyReceiveButton::ClickHandler() {
    // Granting here, ahead of the shared helper, skips the "skin_received" event, which is sent
    // only from the callback below.
    if (Saves::ForceRewardedAds().Value() != 0) {
        Grant();
        return;
    }
    RewardedAdsAbilityControl::ShowVideoThenGrant(
        *this, PLACEMENT,
        [this] {
            if (auto* analytics = EventsAnalytics::Instance())
                analytics->AnalyticsEventApplyNewSkin("skin_received");
            Grant();
        },
        false);
}

void TrySkinBuyReceiveButton::Grant() {
    GetGameObject().SetActive(false);
    const auto skin = _trySkinNew ? _trySkinNew->Skin() : nullptr;
    if (skin)
        Saves::StoreItem(*skin).SetIsLocked(false);
    else
        Engine::Log::Warningf(
            "TrySkinBuyReceiveButton: the tried skin {} is not in the store; nothing unlocked",
            Saves::SelectedStoreItem().Value());
    // With the previous skin's id cleared, RestorePreviousSkin returns early when "Continue" is
    // clicked, so the kept skin stays worn.
    Saves::SelectedTrySkinItem().SetValue("");
    Saves::LevelTrySkin().SetValue(0);
    Engine::Trace::Write("tryskin", {{"event", "kept"}, {"skin", skin ? skin->Id() : std::string()}});
    if (_skinGirl) _skinGirl->SetTrigger("Open_Pose");
    if (_refuseButton) {
        _refuseButton->Hide();
        Engine::TimerOptions options;
        options.name = "TrySkinBuyReceiveButton.ShowContinue";
        options.scene = GetGameObject().GetScene();
        // The timer callback holds a Ref because the lower button may be gone when the delay ends.
        Engine::Ref<TrySkinBuyRefuse> refuse = _refuseButton;
        _showContinue = Engine::Timers::After(
            CONTINUE_DELAY,
            [refuse] {
                if (refuse) refuse->ShowContinue();
            },
            std::move(options));
    }
    if (_trySkinNew) _trySkinNew->OnBuySkinComplete();
}
