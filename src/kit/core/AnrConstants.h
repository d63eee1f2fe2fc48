#pragma once
// The watchdog's defaults (milliseconds, and the production log level).
namespace OrvantSDK::AnrConstants {

constexpr int CheckIntervalDefault = 1500;
constexpr int CheckTimeoutDefault = 2000;
constexpr int HealthCheckTimeoutDefault = 800;
constexpr int LogLevelDefault = 1;

}  // namespace OrvantSDK::AnrConstants
