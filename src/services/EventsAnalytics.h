#pragma once
// The game's analytics catalogue: one persistent component. Callers check that
// Instance() exists before they report. Nothing in the game creates it yet;
// its events go to the trace (kind "analytics"); the level start and failure
// also go to the kit's analytics through CommonEvents.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"

class EventsAnalytics : public Engine::Behaviour {
public:
    // The one persistent analytics component, or null when it does not exist.
    static EventsAnalytics* Instance() { return Engine::SceneSingleton<EventsAnalytics>::Current(); }

    // "total_dollars" with "level_number" and "dollars_count" = the given text.
    void AnalyticsEventMetaTotalDollars(const std::string& dollars);
    // "level_start" with "level_number" and "level_count" (the taps to play).
    void AnalyticsEventTapToPlay();
    // "level_finish" with "level_number", "level_count" and "result" = "lose".
    void AnalyticsEventLose();
    // The kit's level analytics for level Saves.LevelComplete + 1 with the level's name as
    // its id: the level started, or completed without success (trace names
    // "NotifyLevelStart" and "NotifyLevelCompleted").
    void AnalyticsEventStartLevel(const std::string& levelName);
    void AnalyticsEventFailLevel(const std::string& levelName);
    // A won level: "level_finish" with "level_number", "level_count" and
    // "result" = "win", and the kit's level completion with success.
    void AnalyticsEventWin(const std::string& levelName);
    // An event named after the level with "burger" = eats.x and "broccoli" = eats.y.
    void AnalyticsEventEats(const std::string& levelName, Engine::Vector2 eats);
    // A boss duel won or lost: "level_finish" with "level_number", "level_count"
    // and "result" = "boss_win" or "boss_not_defeated", and the kit's level
    // completion with success or without.
    void AnalyticsEventBossWin(const std::string& levelName);
    void AnalyticsEventBossNotDefeated(const std::string& levelName);
    // "boss_fight_result" with "boss_fight_hand" (palm duel) or "boss_fight_butt" = 1 won, 0 lost.
    void AnalyticsEventBossFightResult(bool palmFight, bool won);
    // "tutorial_meta" with "step" = the gym-tutorial step id.
    void AnalyticsEventMetaTutorialStep(const std::string& stepId);
    // An arena duel's end: the event named `metaUpgradeName` ("meta_duel_fight"
    // or "meta_double_tap_fight") with "result", "win_hits_count" and "lose_hits_count".
    void AnalyticsEventMetaDuel(const std::string& metaUpgradeName, const std::string& result,
                                int hitsCountWin, int hitsCountLose);
    // "upgrade" with "skill_name" ("damage", "distance"), "skill_level_number"
    // (the new level) and "skill_pay_type" ("coins", "ads").
    void AnalyticsEventUpgrade(const std::string& skillName, const std::string& typePayUpgrade,
                               int progressLevelUpgrade);
    // "boost_upgrade" with "action" (the finish-upgrade panel's choice, or "closed").
    void AnalyticsEventFinishUpgrade(const std::string& action);

    // "get_hammers_on_boss_defeated" / "get_coins_on_meta_win" with "amount" = the
    // multiplier: a boss reward button's hammers, a gym reward button's coins.
    void AnalyticsEventBossHammersMultiplier(int multiplier);
    void AnalyticsEventMetaCoinsMultiplier(int multiplier);
    // "shop" with "skin_change" = "coins": the store's roulette bought a skin.
    void AnalyticsEventChangeSkin();

    void Awake() override;
    void OnDestroy() override;

private:
    // "level_finish" with the result, and the kit's level completion.
    void LevelFinish(const std::string& levelName, const char* result, bool success);
};
