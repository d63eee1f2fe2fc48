/*
 * Turns each event into one JSON line for the open file and the listeners. Write first asks Wants,
 * which requires both a destination and an enabled kind, then stamps the line and merges in the
 * caller's fields. Opening a file or adding a listener also hooks a sink into Log, so engine log
 * lines come back through Write as kind "log". All of it works on one state behind one mutex.
 */
#include "engine/core/Trace.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
struct TraceState {
    // Recursive because Write calls Wants, which calls IsKindEnabled, and each locks again;
    // listeners also run under it and may call Trace from the same thread.
    std::recursive_mutex mutex;
    std::ofstream file;
    bool fileOpen = false;
    std::set<std::string, std::less<>> enabledOptIn;  // opt-in kinds switched on
    std::set<std::string, std::less<>> disabled;      // ordinary kinds switched off
    std::vector<std::pair<int, Trace::Listener>> listeners;
    int nextId = 1;
    // 0 means that no sink is registered.
    int logSink = 0;
    bool captureLog = true;
    bool inLogWrite = false;
};
TraceState& S() {
    static TraceState st;
    return st;
}
bool IsOptIn(std::string_view kind) {
    return kind == "physics" || kind == "anim";
}

void EnsureLogSink() {
    auto& s = S();
    if (s.logSink || !s.captureLog) return;
    // Log runs its sinks with its own mutex released, so locking the trace here cannot deadlock
    // with a thread that holds the trace mutex and calls into Log.
    s.logSink = Log::AddSink([](LogLevel level, std::string_view text) {
        auto& st = S();
        std::lock_guard lock(st.mutex);
        // A listener that logs while a "log" line is being delivered ends up here again on the
        // same thread. Dropping that inner line stops endless recursion.
        if (st.inLogWrite) return;
        st.inLogWrite = true;
        Trace::Write("log", {{"level", Log::LevelName(level)}, {"text", std::string(text)}});
        st.inLogWrite = false;
    });
}
}  // namespace

bool Trace::OpenFile(const std::string& path, std::string* error) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Opening a stream that still has a file open fails, so the previous file is closed first.
    s.file.close();
    s.file.open(path, std::ios::out | std::ios::trunc);
    s.fileOpen = bool(s.file);
    if (!s.fileOpen && error) *error = "cannot open trace file " + path;
    if (s.fileOpen) EnsureLogSink();
    return s.fileOpen;
}

void Trace::CloseFile() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (s.fileOpen) s.file.flush();
    s.file.close();
    s.fileOpen = false;
}

bool Trace::IsKindEnabled(std::string_view kind) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // The two sets hold only departures from the defaults: while both are empty, "physics" and
    // "anim" are off and other kinds are on.
    if (IsOptIn(kind)) return s.enabledOptIn.count(kind) > 0;
    return s.disabled.count(kind) == 0;
}

void Trace::SetKindEnabled(std::string_view kind, bool enabled) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (IsOptIn(kind)) {
        if (enabled)
            s.enabledOptIn.emplace(kind);
        else
            s.enabledOptIn.erase(std::string(kind));
    } else {
        if (enabled)
            s.disabled.erase(std::string(kind));
        else
            s.disabled.emplace(kind);
    }
}

bool Trace::Wants(std::string_view kind) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.fileOpen && s.listeners.empty()) return false;
    return IsKindEnabled(kind);
}

void Trace::Write(std::string_view kind, Fields fields) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (!Wants(kind)) return;
    Fields line = Fields::object();
    line["frame"] = Time::FrameCount();
    line["time"] = Time::GameTimeAsDouble();
    line["kind"] = std::string(kind);
    // Null fields add nothing. A caller's key that equals a stamped one, such as "time",
    // overwrites that value.
    if (fields.is_object())
        for (auto& [key, value] : fields.items()) line[key] = value;
    if (s.fileOpen) {
        // With the replace handler, invalid UTF-8 becomes the replacement character; the default
        // handler would throw.
        s.file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushing each line keeps the trace readable up to the last event if the process dies.
        s.file.flush();
    }
    // Iterating over a copy lets a listener add or remove listeners without invalidating the loop.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) listener(line);
}

int Trace::AddListener(Listener listener) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLogSink();
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Trace::RemoveListener(int id) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

void Trace::SetCaptureLog(bool capture) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.captureLog = capture;
    if (!capture && s.logSink) {
        Log::RemoveSink(s.logSink);
        s.logSink = 0;
    }
}

void Trace::Reset() {
    CloseFile();
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.listeners.clear();
    s.enabledOptIn.clear();
    s.disabled.clear();
    // The next OpenFile or AddListener hooks a new sink, since the id is cleared and capture is on
    // again.
    if (s.logSink) Log::RemoveSink(s.logSink);
    s.logSink = 0;
    s.captureLog = true;
}

}  // namespace Engine
