#pragma once
// The gym's event hub (static events). So far those that the arena entry,
// the energy pool and the machines hear: the tutorial camera's shot of the
// arena zone, the developer energy button and the developer time button.
#include "engine/core/Event.h"

class LocationEvents {
public:
    // Raised with true once the tutorial camera has shown the arena zone.
    static inline Engine::Event<bool> OnUnlockMiniGame;
    // Raised by the developer energy button with its amount.
    static inline Engine::Event<int> OnDebugUpdateEnergy;
    // Raised by the developer time button: a training under way lasts 10 seconds.
    static inline Engine::Event<> OnDebugUpTime;
};
