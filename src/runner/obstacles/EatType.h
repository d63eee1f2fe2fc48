#pragma once
// What a pickup is (1, 6-10, 13 and 15 are not used).
#include "engine/core/EnumNames.h"

#define RUNNER_EAT_TYPES(X) \
    X(None, 0)              \
    X(Broccole, 2)          \
    X(BroccoleBig, 3)       \
    X(Burger, 4)            \
    X(BurgerBig, 5)         \
    X(Virus, 11)            \
    X(Weight_1, 12)         \
    X(Dumbbell_1, 14)       \
    X(VirusBig, 16)
ENGINE_ENUM_WITH_NAMES(EatType, RUNNER_EAT_TYPES)
