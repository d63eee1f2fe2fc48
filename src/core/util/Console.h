#pragma once
// The game's debug print: writes only in development builds, and only the
// Error and Log types.
#include <fmt/format.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Jolvek::Utils {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Console {
public:
    template <class T>
    static void Print(const T& value, LogType logType = LogType::Log) {
        if (!Engine::Application::IsDevelopmentBuild()) return;
        if (logType != LogType::Error && logType != LogType::Log) return;
        std::string text = fmt::format("{}", value);
        if (logType == LogType::Error)
            Engine::Log::Error(text);
        else
            Engine::Log::Info(text);
    }
};

}  // namespace Jolvek::Utils
