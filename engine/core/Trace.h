#pragma once
// The run's trace: one JSON object per line for what happens (scenes, panels,
// events, saved values, ad and analytics calls, log lines...). Every line
// starts with "frame", "time" (game seconds) and "kind", then the kind's own
// fields. Lines go to an optional file and to in-process listeners (tests, the
// host's readable log).
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Trace {
public:
    using Fields = nlohmann::ordered_json;
    using Listener = std::function<void(const Fields& line)>;

    // Starts writing lines to a file (truncated). False with a message when it cannot be opened.
    static bool OpenFile(const std::string& path, std::string* error = nullptr);
    static void CloseFile();

    // Writes one line of the given kind; fields must be a JSON object (or null).
    static void Write(std::string_view kind, Fields fields = Fields::object());
    // Whether a line of this kind would go anywhere (callers may skip building it).
    static bool Wants(std::string_view kind);

    // Kinds that are many ("physics", "anim") are off until switched on.
    static void SetKindEnabled(std::string_view kind, bool enabled);
    static bool IsKindEnabled(std::string_view kind);

    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Also records every engine log line as kind "log" (on by default).
    static void SetCaptureLog(bool capture);

    static void Reset();
};

}  // namespace Engine
