#pragma once
// The gym's progress reports, to Zeptrix through EventsAnalytics::Instance()
// (dropped without it). Money and bottles picked up are summed and sent once,
// BATCH_COLLECT_TIME seconds of game time after the last pick-up (a paused game,
// time scale 0, sends nothing); the wait runs in the persistent scene, so a
// scene change does not cancel it. Everything else is sent at once.
#include <optional>
#include <string>

class EventsMetaProgress {
public:
    static constexpr float BATCH_COLLECT_TIME = 5.0f;

    static constexpr const char* EVENT_GET_MONEY = "meta_get_money";
    static constexpr const char* EVENT_GET_BOTTLES = "meta_get_bottles";
    static constexpr const char* EVENT_ADD_IN_COOLER = "meta_add_in_cooler";
    static constexpr const char* EVENT_ASSISTANT = "meta_assistant";
    static constexpr const char* EVENT_OPEN_ZONE = "meta_open_zone";
    static constexpr const char* EVENT_BUILD = "meta_build";
    static constexpr const char* EVENT_UPGRADE_DAMAGE = "meta_upgrade_damage";
    static constexpr const char* EVENT_UPGRADE_HEALTH = "meta_upgrade_health";
    static constexpr const char* EVENT_START_BATTLE = "meta_start_battle";
    static constexpr const char* EVENT_WIN_BATTLE = "meta_win_battle";
    static constexpr const char* EVENT_LOSE_BATTLE = "meta_lose_battle";

    static constexpr const char* PARAM_COUNT_MONEY = "count_money";
    static constexpr const char* PARAM_COUNT_BOTTLES = "count_bottles";
    static constexpr const char* PARAM_BOTTLES_NEEDED = "bottles_needed";
    static constexpr const char* PARAM_BOTTLES_ADD = "bottles_add";
    static constexpr const char* PARAM_HAMMER_NEED = "hammer_needed";
    static constexpr const char* PARAM_HAMMER_AVAILABLE = "hammer_available";
    static constexpr const char* PARAM_MONEY_NEED = "money_needed";
    static constexpr const char* PARAM_MONEY_AVAILABLE = "money_available";
    static constexpr const char* PARAM_LEVEL = "level";
    static constexpr const char* PARAM_TYPE_UPGRADE = "type_upgrade";
    static constexpr const char* PARAM_NUMBER_BATTLE = "number_battle";
    static constexpr const char* PARAM_USER_DAMAGE = "user_damage";
    static constexpr const char* PARAM_USER_HEALTH = "user_health";
    static constexpr const char* PARAM_OPPONENT_DAMAGE = "opponent_damage";
    static constexpr const char* PARAM_OPPONENT_HEALTH = "opponent_health";
    static constexpr const char* PARAM_GET_MONEY = "get_money";
    static constexpr const char* PARAM_GET_RATING = "get_rating";
    static constexpr const char* PARAM_TOTAL_RATING = "total_rating";
    static constexpr const char* PARAM_POSITION = "position";

    static constexpr const char* VALUE_MONEY = "money";
    static constexpr const char* VALUE_REWARDED = "rewarded";

    static void ReportGetMoney(int amount);
    static void ReportGetBottles(int amount);
    static void ReportPutBottles(int amountRequired, int amountAdded);
    static void ReportAssistant();
    static void ReportOpenZone(int hammersRequired, int hammersHave);
    static void ReportBuild(int moneyRequired, int moneyHave);
    // `money`: paid in dollars (else after a rewarded video); the level is the saved one.
    static void ReportUpgradeDamage(bool money);
    static void ReportUpgradeHealth(bool money);
    static void ReportStartBattle(int numberBattle, int playerDamage, int playerHealth, int opponentDamage,
                                  int opponentHealth);
    static void ReportWinBattle(int numberBattle, int moneyChange, int ratingChange, int totalRatingPoints,
                                int ratingPosition);
    static void ReportLoseBattle(int numberBattle, int moneyChange, int ratingChange, int totalRatingPoints,
                                 int ratingPosition);

    // Drops pending batches (the host's new run, tests).
    static void ResetStatics();

private:
    struct Batch {
        int toReport = 0;
        std::optional<float> reportTime;
    };
    static void Collect(Batch& batch, int amount, const char* eventName, const char* parameter);

    static Batch _money;
    static Batch _bottles;
};
