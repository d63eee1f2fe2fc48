/*
 * Sorts a contact by weight: 10 is knocked back, 11 already breaks through.
 */
#include "runner/obstacles/ChesseHoleObstacle.h"

void ChesseHoleObstacle::Impact(int weight, PlayerHandler& player) {
    SetContactResult(ContactResult::Passed);
    if (_isPunch) return;
    if (weight < _breakingMin)
        KnockBack(player, FORWARD);
    else
        GiveWay();
}
