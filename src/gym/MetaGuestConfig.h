#pragma once
// A guest's look: its hair variant and its material. Declared for guest
// looks; the gym does not read it.
#include <memory>

#include "engine/anim/Material.h"

struct MetaGuestConfig {
    int NumberHair = 0;
    std::shared_ptr<Engine::Material> MaterialGuest;
};
