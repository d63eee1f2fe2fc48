#pragma once
// The host's input script (`jolvo play --script FILE`): one action per line,
// `TIME ACTION ARGS`, times in game seconds, positions in screen pixels
// (origin at the bottom-left corner, y upward), `#` starting a comment that
// runs to the end of the line:
//
//   T down X Y            the primary finger touches
//   T move X Y            the primary finger moves
//   T up                  the primary finger lifts
//   T tap X Y             down, and up one frame later
//   T drag X1 Y1 X2 Y2 D  down at the first point, a straight move to the second over D seconds, up
//   T click PATH          a tap at the centre of the active interface object at PATH (names
//                         joined by '/'; the rest of the line, so names may hold spaces)
//   T key NAME down|up    a keyboard key (names as Engine::KeyCodeName, any case)
//   T consent ANSWER      the player's answer to the consent platform's forms: accept, refuse,
//                         close (closed without a choice) or none (a form waits); a form on
//                         screen is answered at once, and every later one the same way
//
// Times and coordinates are finite decimal numbers (coordinates within the float
// range); times and D are not negative.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/vendor/ConsentPlatformProfile.h"

namespace Jolvo::Host {

struct ScriptAction {
    enum class Kind { Down, Move, Up, Tap, Drag, Click, Key, Consent };
    Kind kind = Kind::Tap;
    int line = 0;           // 1-based line in the file
    double time = 0.0;      // game seconds
    Engine::Vector2 from;   // down, move, tap, drag start
    Engine::Vector2 to;     // drag end
    double duration = 0.0;  // drag
    std::string path;       // click
    Engine::KeyCode key = Engine::KeyCode::None;
    bool keyDown = true;
    Engine::Vendor::ConsentAnswer consent = Engine::Vendor::ConsentAnswer::None;
};

struct InputScriptParseResult;

class InputScript {
public:
    static InputScriptParseResult Parse(std::string_view text);
    static InputScriptParseResult Load(const std::string& path);

    // In file order; the runner plays them by time (stably).
    const std::vector<ScriptAction>& Actions() const { return _actions; }

private:
    std::vector<ScriptAction> _actions;
};

struct InputScriptParseResult {
    std::optional<InputScript> script;
    std::string error;  // "line N: ..." when script is empty
};

}  // namespace Jolvo::Host
