#pragma once
// The kit logger's levels. The game ships as a release build, so the release level is the one in use.
#include "kit/core/LogLevel.h"
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class LoggingSettings {
public:
    LogLevel EditorLogLevel() const { return _editorLogLevel; }
    LogLevel DebugBuildLogLevel() const { return _debugBuildLogLevel; }
    LogLevel ReleaseBuildLogLevel() const { return _releaseBuildLogLevel; }
    void SetReleaseBuildLogLevel(LogLevel v) { _releaseBuildLogLevel = v; }
    LogLevel CurrentLogLevel() const { return _releaseBuildLogLevel; }
    // Whether the vendor services' own verbose logging is on (the level is Info).
    bool IsExternalSdkInfoLogEnabled() const { return CurrentLogLevel() < LogLevel::Warning; }

    // Levels are 0 (Info), 1 (Warning), 2 (Error).
    void Read(const nlohmann::json& obj, SettingsReader& r) {
        ReadLevel(obj, r, "_editorLogLevel", _editorLogLevel);
        ReadLevel(obj, r, "_debugBuildLogLevel", _debugBuildLogLevel);
        ReadLevel(obj, r, "_releaseBuildLogLevel", _releaseBuildLogLevel);
    }

private:
    static void ReadLevel(const nlohmann::json& obj, SettingsReader& r, const char* key, LogLevel& target) {
        int v = int(target);
        r.Int(obj, key, v);
        if (v >= 0 && v <= 2) target = LogLevel(v);
    }
    LogLevel _editorLogLevel = LogLevel::Info;
    LogLevel _debugBuildLogLevel = LogLevel::Info;
    LogLevel _releaseBuildLogLevel = LogLevel::Warning;
};

}  // namespace OrvantSDK
