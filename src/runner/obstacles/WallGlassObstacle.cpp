/*
 * Compares the character's weight with the threshold, then sets the animation, the death flag and
 * the contact result together.
 */
#include "runner/obstacles/WallGlassObstacle.h"

#include "runner/PlayerHandler.h"

void WallGlassObstacle::Start() {
    _glassVertical = GetComponent<Glass_Vertical>();
}

void WallGlassObstacle::Impact(int weight, PlayerHandler& player) {
    PlayerAnimations* animations = player.ToPlayerAnimations();
    // A weight equal to the threshold breaks the glass: with the default 4, weight 3 dies and 4
    // passes.
    if (weight < _breakingMin) {
        SetIsDeath(true);
        if (animations) animations->PlayAnimation(AnimationState::HitFall);
        SetContactResult(ContactResult::Killed);
        return;
    }
    if (animations) animations->PlayAnimation(AnimationState::PunchinWall);
    if (Glass_Vertical* pane = _glassVertical.Get()) pane->ToGlassBreak(player.GetTransform().Position().x);
    SetIsDeath(false);
    SetContactResult(ContactResult::Broken);
}
