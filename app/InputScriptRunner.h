#pragma once
// Plays an input script into Engine::Input while the game runs. It works in
// the input phase of each frame, before the frame's input is applied: an
// action with time T runs in the first frame whose game time reaches T.
// Changes of the primary finger that land in one frame are spread over
// successive frames by Engine::Input, so a tap is a down and, one frame later,
// an up. A drag moves the finger every frame along the straight line and lifts
// it the frame after it arrives. A click looks its object up when it runs and
// taps its centre (with a warning in the log when something else lies on top
// there); with no such active interface object the run fails
// (Failed(), Error()), and the host stops with exit status 2.
#include <string>
#include <vector>

#include "app/InputScript.h"

namespace Jolvo::Host {

class InputScriptRunner {
public:
    explicit InputScriptRunner(const InputScript& script);
    ~InputScriptRunner();
    InputScriptRunner(const InputScriptRunner&) = delete;
    InputScriptRunner& operator=(const InputScriptRunner&) = delete;

    // Hooks into the frame loop; removed again by the destructor.
    void Start();
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    // Every action has run (and the last drag has ended).
    bool Finished() const { return _next >= _actions.size() && !_drag.active; }
    // Actions not run yet.
    int Pending() const { return int(_actions.size() - _next); }

    // One frame's work for the game time the frame reaches (the hook calls it).
    void Step(double now);

private:
    struct Drag {
        bool active = false;
        bool arrived = false;
        Engine::Vector2 from, to;
        double start = 0, duration = 0;
    };
    void Run(const ScriptAction& a, double now);
    void StepDrag(double now);

    std::vector<ScriptAction> _actions;
    size_t _next = 0;
    Drag _drag;
    std::string _error;
    int _hook = 0;
};

}  // namespace Jolvo::Host
