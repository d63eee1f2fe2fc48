#pragma once
// One model of the water machine: its object and its bottle slots in filling order.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

struct WaterMachineInfo {
    Engine::Ref<Engine::GameObject> Fridge;
    std::vector<Engine::Ref<Engine::GameObject>> WaterBottleList;
};
