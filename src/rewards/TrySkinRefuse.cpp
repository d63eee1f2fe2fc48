/*
 * Turns the offer down: RestorePreviousSkin runs first, then the skip is reported, the game is
 * unpaused and the panel is switched off.
 */
#include "rewards/TrySkinRefuse.h"

#include "core/flow/GameEvents.h"
#include "engine/core/Trace.h"
#include "rewards/TrySkinLogic.h"
#include "services/EventsAnalytics.h"

void TrySkinRefuse::ClickHandler() {
    TrySkinLogic::RestorePreviousSkin();
    if (auto* analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventTryNewSkin("skin_skip");
    Engine::Trace::Write("tryskin", {{"event", "skipped"}});
    GameEvents::OnUnPauseGame.Invoke();
    if (_panelTryNewSkin) _panelTryNewSkin->SetActive(false);
}
