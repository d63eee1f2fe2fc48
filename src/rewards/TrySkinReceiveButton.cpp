/*
 * Runs the try-skin offer in two stages. The click hands Grant to the rewarded-video helper; Grant
 * then swaps the selected store item, hides the offer and arms a timer. The game start and unpause
 * events fire only when that timer ends, _timeClose seconds after the grant.
 */
#include "rewards/TrySkinReceiveButton.h"

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "rewards/TrySkinLogic.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

void TrySkinReceiveButton::ClickHandler() {
    RewardedAdsAbilityControl::ShowVideoThenGrant(*this, PLACEMENT, [this] { Grant(); });
}

void TrySkinReceiveButton::Grant() {
    const auto skin = _tryGunLogic ? _tryGunLogic->Skin() : nullptr;
    if (!skin) return;  // the panel lost its offer meanwhile
    if (_skinReceiveGift) _skinReceiveGift->SetTrigger("Open_Pose");
    if (auto* analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventTryNewSkin("skin_try");
    // The order matters: the worn id is copied to SelectedTrySkinItem before the next line
    // overwrites SelectedStoreItem, otherwise the skin to go back to would be lost.
    Saves::SelectedTrySkinItem().SetValue(Saves::SelectedStoreItem().Value());
    Saves::SelectedStoreItem().SetValue(skin->Id());
    Engine::Trace::Write("tryskin", {{"event", "tried"}, {"skin", skin->Id()}});
    _tryGunLogic->Hide();
    for (auto& checker : _disableAdCheckers)
        if (checker) checker->SetEnabled(false);
    Engine::TimerOptions options;
    options.name = "TrySkinReceiveButton.Close";
    options.scene = GetGameObject().GetScene();
    // The callback captures its own Ref to the panel rather than this button, so it reads no
    // button member when it fires.
    Engine::Ref<TrySkinLogic> panel = _tryGunLogic;
    _close = Engine::Timers::After(
        _timeClose,
        [panel] {
            GameEvents::OnGameStart.Invoke();
            GameEvents::OnUnPauseGame.Invoke();
            GameEvents::OnGameStartTrySkin.Invoke();
            if (panel) panel->GetGameObject().SetActive(false);
        },
        std::move(options));
}
