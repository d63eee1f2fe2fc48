/*
 * Turns a level, a text and an optional colour into one labelled line for the engine log and, when
 * wanted, the trace. Events are first flattened to text and then take the same path. The level is
 * copied from the settings in ResolveDependencies, so a later change to the settings does not
 * reach a logger that has already read them.
 */
#include "kit/core/Logger.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "kit/core/IServiceLocator.h"
#include "kit/core/LoggingSettings.h"

namespace OrvantSDK {
namespace {
// Event lines reuse one builder.
std::string& EventBuilder() {
    // The buffer outlives the call and is shared by all loggers without a lock, so events must
    // come from one thread at a time.
    static std::string builder;
    return builder;
}
}  // namespace

void Logger::ResolveDependencies(IServiceLocator& serviceLocator) {
    _loggingSettings = serviceLocator.Resolve<LoggingSettings>();
    // Without bound settings the logger keeps the level it had.
    if (_loggingSettings) _logLevel = _loggingSettings->CurrentLogLevel();
}

void Logger::Log(OrvantSDK::LogLevel level, std::string_view text, std::string_view color) {
    char letter;
    Engine::LogLevel engineLevel;
    const char* levelName;
    // This runs before the level filter, so an unsupported level throws even when its line would
    // be dropped.
    switch (level) {
        case OrvantSDK::LogLevel::Info:
            letter = 'I', engineLevel = Engine::LogLevel::Info, levelName = "info";
            break;
        case OrvantSDK::LogLevel::Warning:
            letter = 'W', engineLevel = Engine::LogLevel::Warning, levelName = "warning";
            break;
        case OrvantSDK::LogLevel::Error:
            letter = 'E', engineLevel = Engine::LogLevel::Error, levelName = "error";
            break;
        default:
            throw std::out_of_range("logLevel: Unsupported LogLevel");
    }
    // With the level at Warning (1), an Info line (0) stops here.
    if (_logLevel > level) return;
    std::string line = fmt::format("{}:{}: {}", Label, letter, text);
    // The colour tag wraps the whole line, label included, and the trace gets the wrapped text
    // too.
    if (!color.empty()) line = fmt::format("<color={}>{}</color>", color, line);
    Engine::Log::Write(engineLevel, line);
    if (Engine::Trace::Wants("kit")) Engine::Trace::Write("kit", {{"level", levelName}, {"text", line}});
}

void Logger::LogEvent(std::string_view serviceName, std::string_view eventName,
                      const nlohmann::ordered_json& properties) {
    // Tested before the text is built, so a dropped event costs no JSON dump.
    if (_logLevel > EventsLogLevel) return;
    auto& b = EventBuilder();
    b.clear();
    b.append(serviceName).append(": ").append(eventName);
    if (properties.is_object() && !properties.empty()) b.append(": ").append(properties.dump());
    // The text is copied out before Log runs, so an event logged from inside a log sink cannot
    // overwrite this one.
    std::string text = b;
    b.clear();
    Log(OrvantSDK::LogLevel::Info, text);
}

}  // namespace OrvantSDK
