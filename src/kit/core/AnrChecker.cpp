/*
 * Wraps a Java watchdog object that is made in the constructor and driven by method name through
 * CallNative. A Java exception, in making the object or in calling it, is logged and goes no
 * further. If making it fails, the checker still exists but holds no native object.
 */
#include "kit/core/AnrChecker.h"

#include "engine/core/Log.h"
#include "engine/device/AndroidJavaException.h"

namespace OrvantSDK {
namespace {
constexpr const char* CLASS_NAME = "com.orvant.anrchecker.AnrChecker";
}

AnrChecker::AnrChecker() : AnrChecker(CheckerSettings()) {}

AnrChecker::AnrChecker(const CheckerSettings& settings) {
    try {
        // The argument order must match the Java constructor; the log level is a scoped enum, so
        // it needs the cast to int.
        _native = std::make_unique<Engine::AndroidJavaObject>(
            CLASS_NAME, settings.CheckInterval, settings.CheckTimeout, settings.HealthCheckTimeout,
            int(settings.LogLevel), settings.UseAutoKilling);
    } catch (const Engine::AndroidJavaException& e) {
        Engine::Log::Errorf("AnrChecker: {}", e.what());
    }
}

void AnrChecker::CallNative(const char* method) {
    // Null after a failed construction, which turns start, stop and the test call into no-ops.
    if (!_native) return;
    try {
        _native->Call(method);
    } catch (const Engine::AndroidJavaException& e) {
        Engine::Log::Errorf("AnrChecker: {}", e.what());
    }
}

void AnrChecker::StartChecking() {
    CallNative("start");
}
void AnrChecker::StopChecking() {
    CallNative("stop");
}
void AnrChecker::GenerateTestAnr() {
    CallNative("generateTestANR");
}

}  // namespace OrvantSDK
