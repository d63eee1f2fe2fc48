/*
 * Plays a parsed script into the engine's input as game time passes. A hook in the input phase
 * calls Step each frame, which first moves a running drag on and then runs the actions that have
 * fallen due, in order of time. The list, the index of the next action and the drag state carry
 * over between frames. The first click without a target stores an error, and from then on Step
 * does nothing.
 */
#include "app/InputScriptRunner.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/vendor/ConsentPlatform.h"

namespace Jolvo::Host {
using Engine::Input;

// Works on its own sorted copy. Step stops at the first action that is not due, so the order by
// time is essential; the stable sort keeps actions with equal times in file order.
InputScriptRunner::InputScriptRunner(const InputScript& script) : _actions(script.Actions()) {
    std::stable_sort(_actions.begin(), _actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
}

// The hook captures this and must not outlive the runner.
InputScriptRunner::~InputScriptRunner() {
    if (_hook) Engine::Runtime::RemoveHook(_hook);
}

void InputScriptRunner::Start() {
    // A second call would add a second hook and lose the id of the first.
    if (_hook) return;
    Input::Install();
    // Before the input hook applies the frame's changes. Game time moves after the
    // input phase, so the time this frame reaches is the current time plus its delta.
    _hook = Engine::Runtime::AddHook(
        Engine::FramePhase::Input,
        [this] { Step(Engine::Time::GameTimeAsDouble() + double(Engine::Time::DeltaTime())); }, -200);
}

void InputScriptRunner::Step(double now) {
    if (Failed()) return;
    // Runs before new actions, so a drag pressed in this frame makes its first move in the next
    // one.
    StepDrag(now);
    // The small tolerance absorbs rounding in the summed frame times, which could otherwise delay
    // an action by a frame.
    while (_next < _actions.size() && _actions[_next].time <= now + 1e-9) {
        Run(_actions[_next++], now);
        if (Failed()) return;
    }
}

void InputScriptRunner::StepDrag(double now) {
    if (!_drag.active) return;
    if (_drag.arrived) {
        Input::PointerUp(0);
        _drag.active = false;
        return;
    }
    // Without the test a zero duration would divide by zero. A drag starting at 0.1 and lasting
    // 0.2 is at 0.25 of its way when now is 0.15.
    double t = _drag.duration > 0 ? (now - _drag.start) / _drag.duration : 1.0;
    if (t >= 1.0) {
        // Uses the end point itself, so a late frame cannot overshoot it.
        Input::PointerMove(0, _drag.to);
        _drag.arrived = true;
    } else {
        Input::PointerMove(0, Engine::Vector2::LerpUnclamped(_drag.from, _drag.to, float(t)));
    }
}

void InputScriptRunner::Run(const ScriptAction& a, double now) {
    using Kind = ScriptAction::Kind;
    switch (a.kind) {
        case Kind::Down:
            Input::PointerDown(0, a.from);
            return;
        case Kind::Move:
            Input::PointerMove(0, a.from);
            return;
        case Kind::Up:
            Input::PointerUp(0);
            return;
        case Kind::Tap:
            Input::PointerDown(0, a.from);
            Input::PointerUp(0);
            return;
        case Kind::Key:
            if (a.keyDown)
                Input::KeyDown(a.key);
            else
                Input::KeyUp(a.key);
            return;
        case Kind::Drag:
            if (_drag.active) {  // a new drag ends the one still running
                Input::PointerMove(0, _drag.to);
                Input::PointerUp(0);
            }
            // Timed from the action's own time and not from now, so a frame that ends late does
            // not stretch the drag.
            _drag = Drag{true, false, a.from, a.to, a.time, a.duration};
            Input::PointerDown(0, a.from);
            return;
        case Kind::Consent:
            Engine::Vendor::ConsentPlatform::Answer(a.consent);
            return;
        case Kind::Click: {
            Engine::GameObject* go = Engine::GameObject::Find(a.path);
            // A missing object and one without a RectTransform both give null here and fail the
            // run alike.
            auto* rect = go ? dynamic_cast<Engine::RectTransform*>(&go->GetTransform()) : nullptr;
            if (!rect) {
                _error = fmt::format("line {}: click at {:.2f} s: no active interface object at '{}'", a.line,
                                     now, a.path);
                return;
            }
            Engine::Vector2 centre = Engine::RectTransformUtility::WorldCenter(*rect);
            // The raycast serves the warning alone: whatever it finds, the press still goes to the
            // centre.
            Engine::GameObject* top = Engine::EventSystem::Raycast(centre);
            if (!top || !top->GetTransform().IsChildOf(*rect))
                Engine::Log::Warningf(
                    "Script line {}: the centre of '{}' is covered by '{}'", a.line, a.path,
                    top ? top->GetTransform().Path() : std::string("nothing that takes pointers"));
            Input::PointerDown(0, centre);
            Input::PointerUp(0);
            return;
        }
    }
}

}  // namespace Jolvo::Host
