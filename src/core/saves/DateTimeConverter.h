#pragma once
// Dates stored as texts: "dd.MM.yyyy.HH.mm", invariant.
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace Modules::Saves {

class DateTimeConverter {
public:
    static constexpr const char* FORMAT = "dd.MM.yyyy.HH.mm";
    static std::string DateToString(const Engine::DateTime& date) { return date.ToString(FORMAT); }
    // Nothing for an empty or non-matching text.
    static std::optional<Engine::DateTime> StringToDate(const std::string& text) {
        if (text.empty()) return std::nullopt;
        return Engine::DateTime::ParseExact(text, FORMAT, Engine::DateTimeKind::Local);
    }
};

}  // namespace Modules::Saves
