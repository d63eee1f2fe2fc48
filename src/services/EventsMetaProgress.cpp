#include "services/EventsMetaProgress.h"

#include "engine/core/Trace.h"

void EventsMetaProgress::ReportStartBattle(int numberBattle, int playerDamage, int playerHealth,
                                           int opponentDamage, int opponentHealth) {
    Engine::Trace::Write("analytics", {{"name", EVENT_START_BATTLE},
                                       {"params",
                                        {{PARAM_NUMBER_BATTLE, numberBattle},
                                         {PARAM_USER_DAMAGE, playerDamage},
                                         {PARAM_USER_HEALTH, playerHealth},
                                         {PARAM_OPPONENT_DAMAGE, opponentDamage},
                                         {PARAM_OPPONENT_HEALTH, opponentHealth}}}});
}

void EventsMetaProgress::ReportWinBattle(int numberBattle, int moneyChange, int ratingChange,
                                         int totalRatingPoints, int ratingPosition) {
    ReportBattleEnd(EVENT_WIN_BATTLE, numberBattle, moneyChange, ratingChange, totalRatingPoints,
                    ratingPosition);
}

void EventsMetaProgress::ReportLoseBattle(int numberBattle, int moneyChange, int ratingChange,
                                          int totalRatingPoints, int ratingPosition) {
    ReportBattleEnd(EVENT_LOSE_BATTLE, numberBattle, moneyChange, ratingChange, totalRatingPoints,
                    ratingPosition);
}

void EventsMetaProgress::ReportBattleEnd(const char* event, int numberBattle, int moneyChange,
                                         int ratingChange, int totalRatingPoints, int ratingPosition) {
    Engine::Trace::Write("analytics", {{"name", event},
                                       {"params",
                                        {{PARAM_NUMBER_BATTLE, numberBattle},
                                         {PARAM_GET_MONEY, moneyChange},
                                         {PARAM_GET_RATING, ratingChange},
                                         {PARAM_TOTAL_RATING, totalRatingPoints},
                                         {PARAM_POSITION, ratingPosition}}}});
}
