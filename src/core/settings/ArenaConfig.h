#pragma once
// The arena league table and its battles. Declared here with what the game
// scene holds; the league's fields come with the arena.
#include "engine/assets/SettingsFields.h"

namespace Jolvek {

struct ArenaConfig {
    void DeclareFields(Engine::SettingsFields& f) { (void)f; }
};

}  // namespace Jolvek
