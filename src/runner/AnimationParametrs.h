/*
 * Builds the AnimationParametrs enum and its names from one X-macro list, so each name and its
 * number are written in a single place.
 */
#pragma once
// The characters' animator parameter names (binding, as AnimationState).
#include "engine/core/EnumNames.h"

#define ANIMATION_PARAMETRS_LIST(X) \
    X(AnimSpeed, 0)                 \
    X(Run_id, 1)                    \
    X(Run_Speed, 2)                 \
    X(Hit_Num, 3)                   \
    X(RunWin, 4)                    \
    X(AssSize, 5)                   \
    X(ID, 6)                        \
    X(DroneTurn, 7)
ENGINE_ENUM_WITH_NAMES(AnimationParametrs, ANIMATION_PARAMETRS_LIST)
