/*
 * Builds the meta game's event fields and sends them. Most reports go straight to Send, while
 * money and bottle amounts first pass through Collect, which sums them in a static Batch and
 * leaves the sending to a per-frame timer. A batch's reportTime is both its deadline and the sign
 * that a timer is already running for it, so the two must change together. ResetStatics ends the
 * timers and clears both batches.
 */
#include "services/EventsMetaProgress.h"

#include "core/saves/Saves.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Timers.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

EventsMetaProgress::Batch EventsMetaProgress::_money;
EventsMetaProgress::Batch EventsMetaProgress::_bottles;

namespace {
// The timers of both batches carry this name, which lets ResetStatics stop them with one call.
constexpr const char* BATCH_TIMER = "EventsMetaProgress";

void Send(const char* eventName, const Engine::Trace::Fields& params = Engine::Trace::Fields::object()) {
    if (EventsAnalytics* analytics = EventsAnalytics::Instance())
        analytics->LogEventZeptrix(eventName, params);
}
}  // namespace

// Each call adds to the sum and moves the deadline. With 10 at time 0 and 5 at time 3, the
// deadline moves from 5 to 8, and a single event with 15 goes out on the first frame later than 8.
void EventsMetaProgress::Collect(Batch& batch, int amount, const char* eventName, const char* parameter) {
    // Must be read before reportTime is set below; otherwise every batch would look pending and no
    // timer would start.
    bool pending = batch.reportTime.has_value();
    batch.toReport += amount;
    batch.reportTime = Engine::Time::GameTime() + BATCH_COLLECT_TIME;
    if (pending) return;
    // The callback keeps a reference to the batch and the raw name pointers. This works because
    // the batches are static members and the names are static constants.
    Engine::Timers::EveryFrame(
        [&batch, eventName, parameter] {
            if (!batch.reportTime || Engine::Time::GameTime() <= *batch.reportTime) return false;
            Send(eventName, {{parameter, batch.toReport}});
            // Clearing the deadline lets the next pick-up start a new timer. The sum is cleared
            // even when Send found no analytics, so that amount is not reported later.
            batch.reportTime.reset();
            batch.toReport = 0;
            return true;
        },
        {.name = BATCH_TIMER, .scene = &Engine::SceneManager::PersistentScene()});
}

void EventsMetaProgress::ReportGetMoney(int amount) {
    Collect(_money, amount, EVENT_GET_MONEY, PARAM_COUNT_MONEY);
}

void EventsMetaProgress::ReportGetBottles(int amount) {
    Collect(_bottles, amount, EVENT_GET_BOTTLES, PARAM_COUNT_BOTTLES);
}

void EventsMetaProgress::ReportPutBottles(int amountRequired, int amountAdded) {
    Send(EVENT_ADD_IN_COOLER, {{PARAM_BOTTLES_NEEDED, amountRequired}, {PARAM_BOTTLES_ADD, amountAdded}});
}

void EventsMetaProgress::ReportAssistant() {
    Send(EVENT_ASSISTANT);
}

void EventsMetaProgress::ReportOpenZone(int hammersRequired, int hammersHave) {
    Send(EVENT_OPEN_ZONE, {{PARAM_HAMMER_NEED, hammersRequired}, {PARAM_HAMMER_AVAILABLE, hammersHave}});
}

void EventsMetaProgress::ReportBuild(int moneyRequired, int moneyHave) {
    Send(EVENT_BUILD, {{PARAM_MONEY_NEED, moneyRequired}, {PARAM_MONEY_AVAILABLE, moneyHave}});
}

void EventsMetaProgress::ReportUpgradeDamage(bool money) {
    // The level is read from the saves at the moment of the call, so whether it is the old or the
    // new level depends on when the caller saves the upgrade.
    Send(EVENT_UPGRADE_DAMAGE, {{PARAM_LEVEL, Saves::LevelUpgradeDamageLocationLvl().Value()},
                                {PARAM_TYPE_UPGRADE, money ? VALUE_MONEY : VALUE_REWARDED}});
}

void EventsMetaProgress::ReportUpgradeHealth(bool money) {
    Send(EVENT_UPGRADE_HEALTH, {{PARAM_LEVEL, Saves::LevelUpgradeHealthLocationLvl().Value()},
                                {PARAM_TYPE_UPGRADE, money ? VALUE_MONEY : VALUE_REWARDED}});
}

void EventsMetaProgress::ReportStartBattle(int numberBattle, int playerDamage, int playerHealth,
                                           int opponentDamage, int opponentHealth) {
    Send(EVENT_START_BATTLE, {{PARAM_NUMBER_BATTLE, numberBattle},
                              {PARAM_USER_DAMAGE, playerDamage},
                              {PARAM_USER_HEALTH, playerHealth},
                              {PARAM_OPPONENT_DAMAGE, opponentDamage},
                              {PARAM_OPPONENT_HEALTH, opponentHealth}});
}

namespace {
// Shared by the win and lose reports, so both carry the same five fields and differ only in the
// event name.
Engine::Trace::Fields BattleResult(int numberBattle, int moneyChange, int ratingChange, int totalRatingPoints,
                                   int ratingPosition) {
    return {{EventsMetaProgress::PARAM_NUMBER_BATTLE, numberBattle},
            {EventsMetaProgress::PARAM_GET_MONEY, moneyChange},
            {EventsMetaProgress::PARAM_GET_RATING, ratingChange},
            {EventsMetaProgress::PARAM_TOTAL_RATING, totalRatingPoints},
            {EventsMetaProgress::PARAM_POSITION, ratingPosition}};
}
}  // namespace

void EventsMetaProgress::ReportWinBattle(int numberBattle, int moneyChange, int ratingChange,
                                         int totalRatingPoints, int ratingPosition) {
    Send(EVENT_WIN_BATTLE,
         BattleResult(numberBattle, moneyChange, ratingChange, totalRatingPoints, ratingPosition));
}

void EventsMetaProgress::ReportLoseBattle(int numberBattle, int moneyChange, int ratingChange,
                                          int totalRatingPoints, int ratingPosition) {
    Send(EVENT_LOSE_BATTLE,
         BattleResult(numberBattle, moneyChange, ratingChange, totalRatingPoints, ratingPosition));
}

void EventsMetaProgress::ResetStatics() {
    // Stopping and clearing belong together: a deadline left without a timer would make Collect
    // return early for good, and a timer left running would be joined by a second one.
    Engine::Timers::Stop(BATCH_TIMER);
    _money = {};
    _bottles = {};
}
