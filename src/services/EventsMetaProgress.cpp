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
