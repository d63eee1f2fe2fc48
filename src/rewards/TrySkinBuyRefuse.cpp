/*
 * Makes one button serve as both refusal and continue, told apart by isRejected; either click
 * calls for the previous skin and raises the close event.
 */
#include "rewards/TrySkinBuyRefuse.h"

#include "core/flow/GameEvents.h"
#include "engine/core/Trace.h"
#include "rewards/TrySkinLogic.h"
#include "services/EventsAnalytics.h"

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void TrySkinBuyRefuse::Show() {
    isRejected = true;
    SetActive(_goTextNoThanks, true);
    SetActive(_goTextContinue, false);
}

void TrySkinBuyRefuse::Hide() {
    GetGameObject().SetActive(false);
    SetActive(_goTextNoThanks, false);
    SetActive(_goTextContinue, false);
    // ShowContinue leaves this false, so a click on "Continue" is not reported as a rejection.
    isRejected = false;
}

void TrySkinBuyRefuse::ShowContinue() {
    GetGameObject().SetActive(true);
    SetActive(_goTextContinue, true);
}

void TrySkinBuyRefuse::ClickHandler() {
    if (isRejected) {
        if (auto* analytics = EventsAnalytics::Instance())
            analytics->AnalyticsEventApplyNewSkin("skin_rejected");
        Engine::Trace::Write("tryskin", {{"event", "rejected"}});
    }
    // Runs for "Continue" too, but after a keep the saved previous skin is already empty and
    // nothing changes.
    TrySkinLogic::RestorePreviousSkin();
    GameEvents::OnTrySkinBuyClose.Invoke();
}
