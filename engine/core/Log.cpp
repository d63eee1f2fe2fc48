/*
 * Filters each line by level, prints it to stderr when the console is on, then passes it to the
 * registered sinks. The settings and the sink list share one mutex, which is released before the
 * sinks run.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {
namespace {
struct LogState {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Debug;
    bool console = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Relies on the numeric order of LogLevel: with a minimum of Warning (2), Debug (0) and
        // Info (1) are dropped.
        if (level < s.minimum) return;
        // A string_view need not end in a null character, so the length is passed as the
        // precision.
        if (s.console) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
        // Sinks run from this copy without the lock, so a sink may log or add and remove sinks
        // without deadlocking on the non-recursive mutex. A sink removed meanwhile may still get
        // this line.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, text);
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}
LogLevel Log::MinimumLevel() {
    std::lock_guard lock(State().mutex);
    return State().minimum;
}
void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}
int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids start at 1 and are not reused after removal, which leaves 0 free to mean "no sink".
    int id = State().nextId++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}
void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().sinks, [id](auto& p) { return p.first == id; });
}
void Log::ClearSinks() {
    std::lock_guard lock(State().mutex);
    State().sinks.clear();
}

}  // namespace Engine
