#pragma once
// The gym's tuning (guests, machines, upgrades, the gym fighter, energy).
// Declared here with what the game scene holds; the gym's fields come with the gym.
#include "engine/assets/SettingsFields.h"

namespace Jolvek {

struct MetaConfig {
    void DeclareFields(Engine::SettingsFields& f) { (void)f; }
};

}  // namespace Jolvek
