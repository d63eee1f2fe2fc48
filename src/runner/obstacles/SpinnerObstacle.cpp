/*
 * Sorts a touch into ignored while `_isPunch` is set, broken at a weight of `_breakingMin` or
 * more, or knocked back; each counts as Passed.
 */
#include "runner/obstacles/SpinnerObstacle.h"

#include "runner/PlayerHandler.h"

void SpinnerObstacle::Impact(int weight, PlayerHandler& player) {
    SetContactResult(ContactResult::Passed);
    if (_isPunch) return;
    if (weight >= _breakingMin) {
        GiveWay();
        return;
    }
    if (VibrationConfig* vibration = _vibroSPinnerPunch.Get()) vibration->Vibrate();
    KnockBack(player, AwayFromSide(GetTransform().Position(), player.GetTransform().Position()));
}
