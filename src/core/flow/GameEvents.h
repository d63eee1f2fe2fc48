#pragma once
// The runner game's event hub: static events that the game's parts raise and
// hear, and the scene component whose handlers open the panels that follow.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/scene/Behaviour.h"

class GameEvents : public Engine::Behaviour {
public:
    // The tap to play that starts a level.
    static inline Engine::Event<> OnGameStart;
    // The game scene's manager was created: the palette picks the level's colours.
    static inline Engine::Event<> OnGamePalitra;
    // The level and its character are ready (the state machine calls it once the
    // skin's animation controller has arrived): the start panel opens.
    static inline Engine::Event<> OnGameLoad;

    // Writes the trace line of a raised event (kind "event").
    static void TraceRaise(std::string_view name) { Engine::Trace::Write("event", {{"name", name}, {"args", ""}}); }
};
