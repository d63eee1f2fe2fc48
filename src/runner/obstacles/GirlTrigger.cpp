/*
 * Passes contacts and their results on to the rival above it; with none found, a contact gives no
 * fight and counts as passed.
 */
#include "runner/obstacles/GirlTrigger.h"

void GirlTrigger::Awake() {
    _girlAssObstacle = GetComponentInParent<GirlAssObstacle>(true);
}

std::shared_ptr<EnemyFightByPlayer> GirlTrigger::Impact(PlayerHandler& player) {
    GirlAssObstacle* girl = _girlAssObstacle.Get();
    return girl ? girl->Impact(player) : nullptr;
}

ContactResult GirlTrigger::LastContactResult() const {
    GirlAssObstacle* girl = _girlAssObstacle.Get();
    return girl ? girl->LastContactResult() : ContactResult::Passed;
}
