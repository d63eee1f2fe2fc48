#pragma once
// One problem found while reading a settings asset: the file, the field (a
// path such as "_cameraStateSettings[2].pan", empty for the whole file) and
// what was wrong with it.
#include <string>

#include "engine/core/Log.h"

namespace Engine {

struct SettingsIssue {
    LogLevel level = LogLevel::Error;
    std::string file;
    std::string field;
    std::string message;

    // "Settings 'file': field 'x': message" (the field part left out when empty).
    std::string Text() const;
};

}  // namespace Engine
