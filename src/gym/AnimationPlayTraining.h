#pragma once
// The kind of a training machine; a value's name is the animator trigger of
// that training on a guest.
#include "engine/core/EnumNames.h"

// Left unformatted: clang-format does not settle on one layout of this list.
// clang-format off
#define JOLVO_ANIMATION_PLAY_TRAINING(X) \
    X(Bike, 0) \
    X(BarbellTrainer, 1) \
    X(Boxing, 2) \
    X(Dumbell, 3) \
    X(Barbell, 4) \
    X(ExerciseBike, 5) \
    X(BarrelVertical, 6) \
    X(Trampoline, 7) \
    X(Treadmill, 8) \
    X(PowerSimulator, 9) \
    X(PowerSimulator_02, 10) \
    X(PowerSimulator_04, 11) \
    X(PowerSimulator_03, 12) \
    X(MonkeyBars, 13)
// clang-format on
ENGINE_ENUM_WITH_NAMES(AnimationPlayTraining, JOLVO_ANIMATION_PLAY_TRAINING)
