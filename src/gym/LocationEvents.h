#pragma once
// The gym's event hub (static events). So far the two that the arena entry
// and the energy pool hear: the tutorial camera's shot of the arena zone, and
// the developer energy button.
#include "engine/core/Event.h"

class LocationEvents {
public:
    // Raised with true once the tutorial camera has shown the arena zone.
    static inline Engine::Event<bool> OnUnlockMiniGame;
    // Raised by the developer energy button with its amount.
    static inline Engine::Event<int> OnDebugUpdateEnergy;
};
