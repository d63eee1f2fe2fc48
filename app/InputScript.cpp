/*
 * Turns the text of an input script into a list of timed actions. Parse cuts the text into lines,
 * drops comments and blank lines, and hands each remaining line to ParseLine, which fills one
 * action or returns an error text. The first error ends the parse and gets the line number in
 * front, so a caller receives either the whole script or none of it. Load reads a file and passes
 * its contents to Parse.
 */
#include "app/InputScript.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Jolvo::Host {
namespace {
// Returns a view into the same characters, without copying. The '\r' in the set lets files with
// CRLF line ends parse like the others.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A run of spaces and tabs counts as one separator, so no token is ever empty. The tokens stay
// views into s, and the click action in ParseLine depends on that.
std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// The whole token must be a number: "12x" stops from_chars before the end and is refused.
// from_chars also accepts "inf" and "nan", which the isfinite test then turns away.
bool Number(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Parses one line without its comment; returns an error text, empty when fine.
std::string ParseLine(std::string_view line, ScriptAction& a) {
    // The line must hold at least one token, or tokens[0] would not exist; Parse ensures this by
    // skipping lines that are empty after trimming.
    auto tokens = Split(line);
    if (!Number(tokens[0], a.time) || a.time < 0)
        return fmt::format("the time must be a number of seconds, not '{}'", tokens[0]);
    if (tokens.size() < 2) return "an action is missing after the time";
    std::string_view action = tokens[1];
    auto args = std::vector<std::string_view>(tokens.begin() + 2, tokens.end());
    // Reads exactly count arguments into out, in order, and returns an error text or an empty
    // string. The coordinate actions share it, so a wrong count is reported the same way for each.
    auto numbers = [&](size_t count, std::vector<double>& out) -> std::string {
        if (args.size() != count)
            return fmt::format("'{}' takes {} number{}, got {}", action, count, count == 1 ? "" : "s",
                               args.size());
        for (auto arg : args) {
            double v;
            if (!Number(arg, v)) return fmt::format("'{}' is not a number", arg);
            // Positions become floats: a larger number would turn into infinity.
            if (std::fabs(v) > double(std::numeric_limits<float>::max()))
                return fmt::format("'{}' is out of range", arg);
            out.push_back(v);
        }
        return {};
    };
    std::vector<double> n;
    if (action == "down" || action == "move" || action == "tap") {
        if (auto e = numbers(2, n); !e.empty()) return e;
        a.kind = action == "down"   ? ScriptAction::Kind::Down
                 : action == "move" ? ScriptAction::Kind::Move
                                    : ScriptAction::Kind::Tap;
        a.from = Engine::Vector2(float(n[0]), float(n[1]));
        return {};
    }
    if (action == "up") {
        if (!args.empty()) return "'up' takes no arguments";
        a.kind = ScriptAction::Kind::Up;
        return {};
    }
    if (action == "drag") {
        if (auto e = numbers(5, n); !e.empty()) return e;
        // Zero is allowed: the runner then moves the finger to the end point in the frame after
        // the press.
        if (n[4] < 0) return "the drag's duration must not be negative";
        a.kind = ScriptAction::Kind::Drag;
        a.from = Engine::Vector2(float(n[0]), float(n[1]));
        a.to = Engine::Vector2(float(n[2]), float(n[3]));
        a.duration = n[4];
        return {};
    }
    if (action == "click") {
        // The path is the rest of the line after the action word.
        size_t afterAction = size_t(action.data() - line.data()) + action.size();
        // The action token points into line, so the pointer difference is its offset. In "4 click
        // Canvas/Start Panel/Play" the word starts at 2 and ends at 7, and the rest, trimmed, is
        // the path with its inner space intact.
        std::string_view path = Trim(line.substr(afterAction));
        if (path.empty()) return "'click' needs the path of an object";
        a.kind = ScriptAction::Kind::Click;
        // Copied, because the action outlives the script text.
        a.path = std::string(path);
        return {};
    }
    if (action == "key") {
        if (args.size() != 2) return "'key' takes a key name and 'down' or 'up'";
        auto key = Engine::KeyCodeFromName(args[0]);
        if (!key) return fmt::format("unknown key '{}'", args[0]);
        if (args[1] != "down" && args[1] != "up")
            return fmt::format("a key goes 'down' or 'up', not '{}'", args[1]);
        a.kind = ScriptAction::Kind::Key;
        a.key = *key;
        a.keyDown = args[1] == "down";
        return {};
    }
    if (action == "consent") {
        // A wrong number of arguments and an unknown answer both end as nullopt and share one
        // message.
        auto answer = args.size() == 1 ? Engine::Vendor::ConsentAnswerFromName(args[0]) : std::nullopt;
        if (!answer) return "'consent' takes one answer: accept, refuse, close or none";
        a.kind = ScriptAction::Kind::Consent;
        a.consent = *answer;
        return {};
    }
    return fmt::format("unknown action '{}'", action);
}
}  // namespace

InputScriptParseResult InputScript::Parse(std::string_view text) {
    InputScriptParseResult result;
    InputScript script;
    // Left in place, the mark would be part of the first token and its time would not parse.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 byte order mark
    int number = 0;
    size_t start = 0;
    // The test is <= so that the text after the last newline is visited too. For "a\n" start goes
    // 0, 2, 3: the second pass sees an empty line and skips it.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so the number matches what an editor shows.
        ++number;
        // Cut before trimming, so that blanks in front of the comment go as well. A click path
        // therefore ends at a '#'.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        ScriptAction a;
        a.line = number;
        if (std::string e = ParseLine(line, a); !e.empty()) {
            result.error = fmt::format("line {}: {}", number, e);
            return result;
        }
        script._actions.push_back(std::move(a));
    }
    result.script = std::move(script);
    return result;
}

InputScriptParseResult InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "cannot read the file"};
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lives until Parse returns, which is enough because the actions keep no
    // views into it.
    return Parse(text.str());
}

}  // namespace Jolvo::Host
