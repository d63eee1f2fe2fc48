#pragma once
// The gym's event hub (static events). So far those that the arena entry,
// the energy pool, the machines and the gym model hear: the tutorial camera's
// shot of the arena zone, the developer energy button, the developer time
// button and the developer command that makes all trainings ready.
#include "engine/core/Event.h"

class LocationEvents {
public:
    // Raised with true once the tutorial camera has shown the arena zone.
    static inline Engine::Event<bool> OnUnlockMiniGame;
    // Raised by the developer energy button with its amount.
    static inline Engine::Event<int> OnDebugUpdateEnergy;
    // Raised by the developer time button: a training under way lasts 10 seconds.
    static inline Engine::Event<> OnDebugUpTime;
    // Raised by the developer command that makes every saved training ready at once.
    static inline Engine::Event<> OnActivetadeAllTraining;
};
