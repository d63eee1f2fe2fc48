#pragma once
// The kind of hit in an enemy contact: a plain punch, a butt fight from a side, or a knock-back.
#include "engine/core/EnumNames.h"

#define RUNNER_TYPE_FIGHT_ASS(X) \
    X(None, 0)                   \
    X(Left, 1)                   \
    X(Right, 2)                  \
    X(Well, 3)
ENGINE_ENUM_WITH_NAMES(TypeFightAss, RUNNER_TYPE_FIGHT_ASS)
