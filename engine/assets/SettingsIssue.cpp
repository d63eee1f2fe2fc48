/*
 * Builds the text of an issue; an empty field means the whole file.
 */
#include "engine/assets/SettingsIssue.h"

#include <fmt/format.h>

namespace Engine {

std::string SettingsIssue::Text() const {
    if (field.empty()) return fmt::format("Settings '{}': {}", file, message);
    return fmt::format("Settings '{}': field '{}': {}", file, field, message);
}

}  // namespace Engine
