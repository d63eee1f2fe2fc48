#pragma once
// How many money packs of one machine are recorded, and where the last one lies.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

struct BunchOfMoneyInfo {
    int Count = 0;
    Engine::Vector3 LastPostionMoney;
    Engine::Quaternion LastRotationMoney = Engine::Quaternion::Identity();
};
