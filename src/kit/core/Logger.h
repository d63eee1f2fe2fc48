/*
 * Offers a shortcut per level and event logging on top of one Log method that does the filtering.
 * The level can be given at construction, set later or taken from the bound settings; whichever
 * comes last wins.
 */
#pragma once
// The kit logger: writes each line to the engine log at the matching severity
// and as a "kit" trace line. Its level comes from LoggingSettings.CurrentLogLevel.
#include <string>

#include "kit/core/ILogger.h"
#include "kit/core/IResolvable.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class LoggingSettings;

class Logger : public ILogger, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<ILogger, IResolvable>;
    static constexpr const char* ColorizedLogFormat = "<color={0}>{1}</color>";
    static constexpr const char* Label = "Orvant";
    // Events count as Info, so a logger at the default Warning level drops them.
    static constexpr OrvantSDK::LogLevel EventsLogLevel = OrvantSDK::LogLevel::Info;

    Logger() = default;
    // This level lasts until ResolveDependencies finds bound settings.
    explicit Logger(OrvantSDK::LogLevel level) : _logLevel(level) {}

    void ResolveDependencies(IServiceLocator& serviceLocator) override;

    OrvantSDK::LogLevel LogLevel() const override { return _logLevel; }
    // Changes this logger alone; the settings object keeps its own level.
    void SetLogLevel(OrvantSDK::LogLevel level) override { _logLevel = level; }
    void Log(OrvantSDK::LogLevel level, std::string_view text, std::string_view color = {}) override;
    void LogInfo(std::string_view text, std::string_view color = {}) override {
        Log(OrvantSDK::LogLevel::Info, text, color);
    }
    void LogWarning(std::string_view text, std::string_view color = {}) override {
        Log(OrvantSDK::LogLevel::Warning, text, color);
    }
    void LogError(std::string_view text, std::string_view color = {}) override {
        Log(OrvantSDK::LogLevel::Error, text, color);
    }
    using ILogger::LogEvent;
    // An override hides the inherited name, so the using line above is needed to keep any other
    // LogEvent overload of ILogger callable on a Logger.
    void LogEvent(std::string_view serviceName, std::string_view eventName,
                  const nlohmann::ordered_json& properties = nullptr) override;

private:
    // Null when no settings are bound.
    std::shared_ptr<LoggingSettings> _loggingSettings;
    OrvantSDK::LogLevel _logLevel = OrvantSDK::LogLevel::Warning;
};

}  // namespace OrvantSDK
