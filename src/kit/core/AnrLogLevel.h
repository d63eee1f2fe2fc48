#pragma once
// The watchdog's own log level.
namespace OrvantSDK {

enum class AnrLogLevel { Debug = 0, Production = 1 };

}  // namespace OrvantSDK
