#pragma once
// The arena scene's event hub (static events). So far the duel's start, which
// the finish camera raises in the arena scene; the rest comes with the arena duel.
#include "engine/core/Event.h"

class MiniGameEvents {
public:
    static inline Engine::Event<> OnFightJolvekGame;
};
