#pragma once
// Holds the native watchdog "com.orvant.anrchecker.AnrChecker", made with the
// check interval, check timeout, health-check timeout (ints, ms), the log
// level (int 0 or 1) and auto-kill (bool), in that order. The native side runs
// a thread of its own; releasing this object stops and joins it.
#include <memory>

#include "engine/device/AndroidJavaObject.h"
#include "kit/core/CheckerSettings.h"

namespace OrvantSDK {

class AnrChecker {
public:
    AnrChecker();
    explicit AnrChecker(const CheckerSettings& settings);

    void StartChecking();
    void StopChecking();
    // Asks the native side to produce a not-responding condition (for testing).
    void GenerateTestAnr();

private:
    void CallNative(const char* method);

    std::unique_ptr<Engine::AndroidJavaObject> _native;
};

}  // namespace OrvantSDK
