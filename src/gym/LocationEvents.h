#pragma once
// The gym's event hub (static events). So far the ones that the arena entry
// and the energy pool hear (the tutorial camera's shot of the arena zone, the
// developer energy button) and the developer time cheats, which the gym's
// buildings and assistants are to hear.
#include "engine/core/Event.h"

class LocationEvents {
public:
    // Raised with true once the tutorial camera has shown the arena zone.
    static inline Engine::Event<bool> OnUnlockMiniGame;
    // Raised by the developer energy button with its amount.
    static inline Engine::Event<int> OnDebugUpdateEnergy;
    // Raised by the developer time buttons: trainings, and the assistants' hire time.
    static inline Engine::Event<> OnDebugUpTime;
    static inline Engine::Event<> OnDebugUpTimeAssistance;
};
