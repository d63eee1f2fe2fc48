#pragma once
// The gym's progress reports (to the trace, kind "analytics"): the start and
// the end of an arena battle.
class EventsMetaProgress {
public:
    static constexpr const char* EVENT_START_BATTLE = "meta_start_battle";
    static constexpr const char* PARAM_NUMBER_BATTLE = "number_battle";
    static constexpr const char* PARAM_USER_DAMAGE = "user_damage";
    static constexpr const char* PARAM_USER_HEALTH = "user_health";
    static constexpr const char* PARAM_OPPONENT_DAMAGE = "opponent_damage";
    static constexpr const char* PARAM_OPPONENT_HEALTH = "opponent_health";
    static constexpr const char* EVENT_WIN_BATTLE = "meta_win_battle";
    static constexpr const char* EVENT_LOSE_BATTLE = "meta_lose_battle";
    static constexpr const char* PARAM_GET_MONEY = "get_money";
    static constexpr const char* PARAM_GET_RATING = "get_rating";
    static constexpr const char* PARAM_TOTAL_RATING = "total_rating";
    static constexpr const char* PARAM_POSITION = "position";

    // "meta_start_battle" {number_battle, user_damage, user_health, opponent_damage, opponent_health}.
    static void ReportStartBattle(int numberBattle, int playerDamage, int playerHealth, int opponentDamage,
                                  int opponentHealth);
    // "meta_win_battle" / "meta_lose_battle" {number_battle, get_money, get_rating, total_rating, position}.
    static void ReportWinBattle(int numberBattle, int moneyChange, int ratingChange, int totalRatingPoints,
                                int ratingPosition);
    static void ReportLoseBattle(int numberBattle, int moneyChange, int ratingChange, int totalRatingPoints,
                                 int ratingPosition);

private:
    static void ReportBattleEnd(const char* event, int numberBattle, int moneyChange, int ratingChange,
                                int totalRatingPoints, int ratingPosition);
};
