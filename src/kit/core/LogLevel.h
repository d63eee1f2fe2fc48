#pragma once
// Levels of the kit logger; lines below the logger's level are dropped.
namespace OrvantSDK {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

}  // namespace OrvantSDK
