/*
 * Switches the two helper objects off before the jump callback runs, then picks the targets by
 * weight: with a threshold of 4, weight 4 takes `_destinationJump` and weight 5
 * `_destinationJumpStack`.
 */
#include "runner/obstacles/HoleJumpObstacle.h"

void HoleJumpObstacle::Jump(JumpFunc jumpFunc, int weight) {
    for (Engine::GameObject* off : {_colliderVar2.Get(), _deadZone.Get()})
        if (off) off->SetActive(false);
    _isJump = true;
    if (weight <= _breakingMin)
        Call(jumpFunc, _destinationJump, _hightJump, _forceJump, JumpView::Hole);
    else
        Call(jumpFunc, _destinationJumpStack, _hightJumpStack, _forceJump, JumpView::HoleStack);
}
