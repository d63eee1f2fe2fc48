/*
 * Listens for both kinds of win from Start to OnDestroy and hands the two running counts to the
 * analytics.
 */
#include "runner/InventoryEat.h"

#include <fmt/format.h>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "engine/math/Vector2.h"
#include "services/EventsAnalytics.h"

namespace {
// The last LevelComplete value that reports its pickups.
constexpr int LAST_REPORTED_LEVEL = 9;
}  // namespace

void InventoryEat::Start() {
    _subscriptions += GameEvents::OnGameWin.Subscribe([this](int) { Report(); });
    _subscriptions += GameEvents::OnGameGateWin.Subscribe([this](int) { Report(); });
}

void InventoryEat::OnDestroy() {
    _subscriptions.Clear();
}

// Sending does not reset the counts, so a second win event would report the same totals again.
void InventoryEat::Report() {
    int level = Modules::Saves::Saves::LevelComplete().Value();
    if (level > LAST_REPORTED_LEVEL) return;
    EventsAnalytics* analytics = EventsAnalytics::Instance();
    if (!analytics) return;
    // At value 9, three burgers and two broccoli are sent as level_9 with (3, 2).
    analytics->AnalyticsEventEats(fmt::format("level_{}", level),
                                  Engine::Vector2(float(_countBurger), float(_countBrocoli)));
}
