#pragma once
// The duel fighters' own animator triggers; a value's name is the trigger's name.
#include "engine/core/EnumNames.h"

#define ANIMATION_STATE_FIGHT_LIST(X) X(IdleSlap, 0)
ENGINE_ENUM_WITH_NAMES(AnimationStateFight, ANIMATION_STATE_FIGHT_LIST)
#undef ANIMATION_STATE_FIGHT_LIST
