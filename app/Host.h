#pragma once
// Runs the game on this machine: a fixed frame rate of game time, a data
// directory, a simulated clock that moves with the frames, and a readable log
// of what happens (and, on request, the trace file).
#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <string>

#include "app/HostOptions.h"

namespace Jolvo::Host {

// Returns the process exit status (0 on success, 2 on bad input).
// `registerScenes` registers the scenes to play (the game's when empty).
int RunPlay(const HostOptions& options, std::ostream& out, std::ostream& err,
            const std::function<void()>& registerScenes = {});

// One readable line for a trace line.
std::string Describe(const nlohmann::ordered_json& line);

}  // namespace Jolvo::Host
