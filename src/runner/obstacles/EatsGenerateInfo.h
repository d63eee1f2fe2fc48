#pragma once
// One entry of a food treadmill's loop: the food's template (`Eat`, an
// address) and the pause before the entry is made (`Duration`, seconds).
// `Offset` and `AlternativeEat` are not read.
#include "engine/assets/AssetReference.h"
#include "engine/math/Vector3.h"

struct EatsGenerateInfo {
    Engine::AssetReference Eat;
    float Duration = 0.0f;
    Engine::Vector3 Offset;
    Engine::AssetReference AlternativeEat;
};
