/*
 * Holds the watchdog's five tuning values as plain data. A new object starts from the AnrConstants
 * defaults with automatic killing on, and Read then overwrites the fields from a JSON object.
 */
#pragma once
// The watchdog's parameters: intervals and timeouts in milliseconds, its log
// level and whether it ends a frozen process.
#include "kit/core/AnrConstants.h"
#include "kit/core/AnrLogLevel.h"
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

struct CheckerSettings {
    int CheckInterval = AnrConstants::CheckIntervalDefault;
    int CheckTimeout = AnrConstants::CheckTimeoutDefault;
    int HealthCheckTimeout = AnrConstants::HealthCheckTimeoutDefault;
    AnrLogLevel LogLevel = AnrLogLevel(AnrConstants::LogLevelDefault);
    bool UseAutoKilling = true;

    CheckerSettings() = default;
    CheckerSettings(int checkInterval, int checkTimeout, int healthCheckTimeout, AnrLogLevel logLevel,
                    bool useAutoKilling)
        : CheckInterval(checkInterval),
          CheckTimeout(checkTimeout),
          HealthCheckTimeout(healthCheckTimeout),
          LogLevel(logLevel),
          UseAutoKilling(useAutoKilling) {}

    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.Int(obj, "CheckInterval", CheckInterval);
        r.Int(obj, "CheckTimeout", CheckTimeout);
        r.Int(obj, "HealthCheckTimeout", HealthCheckTimeout);
        // The level passes through a local int that starts at the current level, and is cast back
        // to the enum when it is 0 or 1. A stored 2 therefore leaves LogLevel as it was.
        int level = int(LogLevel);
        r.Int(obj, "LogLevel", level);
        if (level == 0 || level == 1) LogLevel = AnrLogLevel(level);
        r.Bool(obj, "UseAutoKilling", UseAutoKilling);
    }
};

}  // namespace OrvantSDK
