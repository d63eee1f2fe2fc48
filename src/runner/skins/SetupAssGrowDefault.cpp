/*
 * Resets the body size when the animator arrives, if `_assGrow` is set.
 */
#include "runner/skins/SetupAssGrowDefault.h"

void SetupAssGrowDefault::AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator&) {
    if (_assGrow) _assGrow->Switch(_health, StateAssGrow::None);
}
