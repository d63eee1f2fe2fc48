#pragma once
// A cheese hole: a character lighter than `_breakingMin` (11) is knocked back
// forward (thrown back along the track), at most once per `_punchDuration`;
// a heavier one breaks through and the hole switches off.
#include "runner/obstacles/KnockBackObstacle.h"

class ChesseHoleObstacle : public KnockBackObstacle {
public:
    ChesseHoleObstacle() : KnockBackObstacle(11) {}
    void Impact(int weight, PlayerHandler& player) override;
};
