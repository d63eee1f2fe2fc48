#pragma once
// Plays one step list in order, once: each step's Init, then its Do routine,
// waited for before the next step. Shared by the sequence components.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "effects/ISequence.h"
#include "engine/scene/Routine.h"

using SequenceList = std::vector<std::shared_ptr<ISequence>>;

class SequencePlayer {
public:
    // The list is copied, so a list edited during the play does not change it.
    // object and list name the play in the trace.
    static Engine::Routine Play(SequenceList steps, std::string object, std::string list);
    // What a step throws when its scene reference is missing.
    [[noreturn]] static void MissingReference(const std::string& step, const std::string& field);
};
