#pragma once
// The shared part of a palette's appliers: the key under which each asks
// PalitraManager for its value, on its first frame, applying it once. A key
// the palette lacks leaves what the object had.
#include <string>

#include "engine/scene/Behaviour.h"

namespace JolvoManager::Palitra {

class PaletteApplier : public Engine::Behaviour {
public:
    std::string _key;
    const std::string& Key() const { return _key; }
};

}  // namespace JolvoManager::Palitra
