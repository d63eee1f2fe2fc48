/*
 * Sets the jump flag for both weights and lets the threshold choose only the targets and the
 * force: at 4, weight 5 already falls short.
 */
#include "runner/obstacles/JumpObstacle.h"

void JumpObstacle::Jump(JumpFunc jumpFunc, int weight) {
    const bool light = weight <= _breakingMin;
    _isJump = true;
    if (light)
        Call(jumpFunc, _destinationJump, _hightJump, _forceJump, JumpView::Jump);
    else
        Call(jumpFunc, _destinationJumpFall, _hightJumpFall, _forceJumpFall, JumpView::Jump);
}
