/*
 * Runs the steps one after another as a coroutine, tracing the start and the end.
 */
#include "effects/SequencePlayer.h"

#include "engine/core/Trace.h"

// Parameters are taken by value, so the coroutine owns them while it is suspended.
Engine::Routine SequencePlayer::Play(SequenceList steps, std::string object, std::string list) {
    Engine::Trace::Write("sequence", {{"event", "started"}, {"object", object}, {"list", list}});
    for (const auto& step : steps) {
        // A null step throws after the earlier steps have run, and the end is not traced.
        if (!step) MissingReference("a step list", "step");
        step->Init();
        co_await step->Do();
    }
    Engine::Trace::Write("sequence", {{"event", "ended"}, {"object", object}, {"list", list}});
}

void SequencePlayer::MissingReference(const std::string& step, const std::string& field) {
    throw std::runtime_error(step + ": " + field + " is not set");
}
