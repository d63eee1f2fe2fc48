#pragma once
// The publisher's native watchdog "com.orvant.anrchecker.AnrChecker": made
// with (check interval ms: int, check timeout ms: int, health-check timeout
// ms: int, log level: int 0 debug or 1 production, auto-kill: bool); methods
// "start", "stop" and "generateTestANR".
//
// While started, a thread of its own posts a tick to the main-thread action
// queue every check interval and waits up to the check timeout for the frame
// loop to run it; when the tick is late it waits the health-check timeout
// more, and a tick still not run is a stall: an error line, one entry in
// Detections(), and, with auto-kill on and killing allowed, the end of the
// process. Killing is allowed only when the host allows it
// (SetKillingAllowed); tests never do. "generateTestANR" blocks the main thread
// (on its next frame) longer than the watchdog tolerates. Destroying the
// object (or "stop") joins the thread.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/AndroidBridge.h"

namespace Engine {

class NativeAnrChecker : public AndroidNativeObject {
public:
    static constexpr const char* CLASS_NAME = "com.orvant.anrchecker.AnrChecker";
    static AndroidNativeClass Describe();

    NativeAnrChecker(int checkInterval, int checkTimeout, int healthCheckTimeout, int logLevel,
                     bool autoKill);
    ~NativeAnrChecker() override;

    AndroidValue Call(const std::string& methodName, const AndroidArgs& args) override;

    // Every construction ("1500 3500 800 1 true") and call ("start", "stop", "generateTestANR"), in order.
    static std::vector<std::string> Journal();
    // Stalls seen by any watchdog since the last Reset.
    static int Detections();
    // Waits (real time) until at least `count` stalls were seen; false after `seconds`.
    static bool WaitForDetections(int count, double seconds);
    static int LiveCount();
    static void SetKillingAllowed(bool allowed);
    static void Reset();

private:
    void Start();
    void Stop();
    void Run();

    const int _checkInterval, _checkTimeout, _healthCheckTimeout, _logLevel;
    const bool _autoKill;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _running = false;
    std::thread _thread;
};

}  // namespace Engine
