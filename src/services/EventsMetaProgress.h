#pragma once
// The gym's progress reports (to the trace, kind "analytics"). So far the
// start of an arena battle.
class EventsMetaProgress {
public:
    static constexpr const char* EVENT_START_BATTLE = "meta_start_battle";
    static constexpr const char* PARAM_NUMBER_BATTLE = "number_battle";
    static constexpr const char* PARAM_USER_DAMAGE = "user_damage";
    static constexpr const char* PARAM_USER_HEALTH = "user_health";
    static constexpr const char* PARAM_OPPONENT_DAMAGE = "opponent_damage";
    static constexpr const char* PARAM_OPPONENT_HEALTH = "opponent_health";

    // "meta_start_battle" {number_battle, user_damage, user_health, opponent_damage, opponent_health}.
    static void ReportStartBattle(int numberBattle, int playerDamage, int playerHealth, int opponentDamage,
                                  int opponentHealth);
};
