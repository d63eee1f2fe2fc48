/*
 * Decides by weight alone: with a threshold of 4, weight 4 jumps, while 5 clears the flag and
 * leaves the callback uncalled.
 */
#include "runner/obstacles/LandJumpObstacle.h"

void LandJumpObstacle::Jump(JumpFunc jumpFunc, int weight) {
    if (weight > _breakingMin) {
        _isJump = false;
        return;
    }
    _isJump = true;
    Call(jumpFunc, _destinationJump, _hightJump, _forceJump, JumpView::Usual);
}
