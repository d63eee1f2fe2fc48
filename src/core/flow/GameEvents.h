#pragma once
// The runner game's event hub: static events that the game's parts raise and
// hear, and the scene component whose handlers open the panels that follow.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

class GameEvents : public Engine::Behaviour {
public:
    // The tap to play that starts a level.
    static inline Engine::Event<> OnGameStart;
};
