/*
 * A sink registered for the object's lifetime copies each log line with its level into a list,
 * which a test can then read, count by level or clear.
 */
#pragma once
// Collects the engine's log lines while it lives (and keeps them off the console).
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::Testing {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture() {
        Log::SetConsoleEnabled(false);
        // The sink holds this, hence the deleted copies. The text is copied because a string_view
        // doesn't own its characters.
        _sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            _lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() {
        Log::RemoveSink(_sink);
        Log::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    // Compares by the order of LogLevel; the given level counts too.
    int CountAtLeast(LogLevel level) const {
        int n = 0;
        for (auto& l : _lines) n += l.level >= level ? 1 : 0;
        return n;
    }
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    int _sink = 0;
};

}  // namespace Engine::Testing
