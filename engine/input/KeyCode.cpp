/*
 * Converts key codes to names and back through one table, which both directions scan from the
 * start. Listed keys keep their exact spelling on the way out, while parsing ignores case.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {
// Built on first use and never changed, so views into its strings stay valid until the program
// shuts down.
const std::vector<std::pair<KeyCode, std::string>>& Names() {
    static const std::vector<std::pair<KeyCode, std::string>> names = [] {
        std::vector<std::pair<KeyCode, std::string>> n = {
            {KeyCode::Backspace, "Backspace"},
            {KeyCode::Tab, "Tab"},
            {KeyCode::Return, "Return"},
            {KeyCode::Escape, "Escape"},
            {KeyCode::Space, "Space"},
            {KeyCode::Delete, "Delete"},
            {KeyCode::UpArrow, "UpArrow"},
            {KeyCode::DownArrow, "DownArrow"},
            {KeyCode::RightArrow, "RightArrow"},
            {KeyCode::LeftArrow, "LeftArrow"},
            {KeyCode::RightShift, "RightShift"},
            {KeyCode::LeftShift, "LeftShift"},
            {KeyCode::RightControl, "RightControl"},
            {KeyCode::LeftControl, "LeftControl"},
            {KeyCode::RightAlt, "RightAlt"},
            {KeyCode::LeftAlt, "LeftAlt"},
        };
        // The three loops rely on consecutive enum values within each range: Alpha0 + 7 becomes
        // "Alpha7", A + 2 becomes "C" and F1 + 11 becomes "F12".
        for (int i = 0; i < 10; ++i)
            n.emplace_back(KeyCode(int(KeyCode::Alpha0) + i), std::string("Alpha").append(std::to_string(i)));
        for (int i = 0; i < 26; ++i)
            n.emplace_back(KeyCode(int(KeyCode::A) + i), std::string(1, char('A' + i)));
        for (int i = 0; i < 12; ++i)
            n.emplace_back(KeyCode(int(KeyCode::F1) + i), std::string("F").append(std::to_string(i + 1)));
        return n;
    }();
    return names;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Also keeps the index below within b.
    if (a.size() != b.size()) return false;
    // The casts are needed because std::tolower is undefined for negative char values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    for (auto& [k, name] : Names())
        if (k == key) return name;
    // None has no table entry, so KeyCodeFromName doesn't accept this text.
    return "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (auto& [k, n] : Names())
        if (SameIgnoringCase(n, name)) return k;
    return std::nullopt;
}

}  // namespace Engine
