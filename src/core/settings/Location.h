#pragma once
// The gym's price settings (two records: normal and expensive prices).
// Declared here with what the game scene holds; the prices come with the gym.
#include "engine/assets/SettingsFields.h"

namespace Jolvek {

struct Location {
    void DeclareFields(Engine::SettingsFields& f) { (void)f; }
};

}  // namespace Jolvek
