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

// The script file that stands for "no input".
inline constexpr const char* NO_SCRIPT = "none";
// The demo input, relative to the content directory: it plays when no script is given.
inline constexpr const char* DEMO_SCRIPT = "input/demo.txt";
// The demo input of the current content directory.
std::string DemoScriptFile();

// The exit status of a run that an error nothing else caught brought down.
constexpr int EXIT_INTERNAL_ERROR = 70;

// Runs the frames of a play: calls `step` for each frame (false once the run
// must stop) and returns how many frames ran.
using FrameLoop = std::function<int(const std::function<bool()>& step)>;

// Returns the process exit status (0 on success, 2 on bad input).
// `registerScenes` registers the scenes to play (the game's when empty);
// `loop` runs the frames (the options' seconds at their frame rate when empty).
// Without options.scriptFile the demo plays; NO_SCRIPT plays without input.
int RunPlay(const HostOptions& options, std::ostream& out, std::ostream& err,
            const std::function<void()>& registerScenes = {}, const FrameLoop& loop = {});

// Runs `body` (the whole of the program) and returns its status; an exception
// that escapes it is printed to `err` and gives EXIT_INTERNAL_ERROR.
int RunGuarded(const std::function<int()>& body, std::ostream& err);

// One readable line for a trace line.
std::string Describe(const nlohmann::ordered_json& line);

}  // namespace Jolvo::Host
