/*
 * Detects a stalled main thread by posting small actions to its queue and timing how long they
 * take to run. Each watchdog has its own thread, whose running state is guarded by the object's
 * mutex. The journal, the counts and the permission to kill are shared by all watchdogs under a
 * second mutex. Run takes the shared mutex while holding its own, so code holding the shared one
 * must not take an object's mutex.
 */
#include "engine/device/NativeAnrChecker.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/device/AndroidJavaException.h"

namespace Engine {
namespace {
struct Shared {
    std::mutex mutex;
    std::condition_variable detected;
    std::vector<std::string> journal;
    int detections = 0;
    int live = 0;
    bool killingAllowed = false;
};
Shared& G() {
    static Shared g;
    return g;
}
// Takes the shared mutex itself, which is not recursive, so a caller must not hold it already.
void Record(std::string line) {
    std::lock_guard lock(G().mutex);
    G().journal.push_back(std::move(line));
}

// A missing argument and one of another type fail alike; no conversion is tried.
template <class T>
T Arg(const AndroidArgs& args, size_t i) {
    if (i >= args.size() || !std::holds_alternative<T>(args[i]))
        throw AndroidJavaException(std::string(NativeAnrChecker::CLASS_NAME) +
                                   ": takes (int, int, int, int, boolean)");
    return std::get<T>(args[i]);
}
}  // namespace

AndroidNativeClass NativeAnrChecker::Describe() {
    AndroidNativeClass c;
    c.construct = [](const AndroidArgs& args) -> std::unique_ptr<AndroidNativeObject> {
        if (args.size() != 5) Arg<int>(args, 5);
        return std::make_unique<NativeAnrChecker>(Arg<int>(args, 0), Arg<int>(args, 1), Arg<int>(args, 2),
                                                  Arg<int>(args, 3), Arg<bool>(args, 4));
    };
    return c;
}

NativeAnrChecker::NativeAnrChecker(int checkInterval, int checkTimeout, int healthCheckTimeout, int logLevel,
                                   bool autoKill)
    : _checkInterval(std::max(1, checkInterval)),
      _checkTimeout(std::max(1, checkTimeout)),
      _healthCheckTimeout(std::max(0, healthCheckTimeout)),
      _logLevel(logLevel),
      _autoKill(autoKill) {
    // Records the arguments as passed, not as clamped: an interval of 0 appears as 0 in the
    // journal while the thread waits 1 ms.
    Record(
        fmt::format("{} {} {} {} {}", checkInterval, checkTimeout, healthCheckTimeout, logLevel, autoKill));
    std::lock_guard lock(G().mutex);
    ++G().live;
}

NativeAnrChecker::~NativeAnrChecker() {
    // The thread uses this object's members, so it must be joined before they are destroyed.
    Stop();
    std::lock_guard lock(G().mutex);
    --G().live;
}

AndroidValue NativeAnrChecker::Call(const std::string& methodName, const AndroidArgs& args) {
    if (!args.empty())
        throw AndroidJavaException(std::string(CLASS_NAME) + "." + methodName + " takes nothing");
    // The call is recorded even when Start finds the watchdog already running and does nothing.
    if (methodName == "start") {
        Record("start");
        Start();
    } else if (methodName == "stop") {
        Record("stop");
        Stop();
    } else if (methodName == "generateTestANR") {
        Record("generateTestANR");
        // With 1500, 3500 and 800 this blocks for 5900 ms: one full pass of the watchdog plus 100
        // ms to spare.
        int block = _checkInterval + _checkTimeout + _healthCheckTimeout + 100;
        // The duration is captured by value, so the action can still run after the watchdog is
        // gone.
        MainThreadQueue::Post([block] { std::this_thread::sleep_for(std::chrono::milliseconds(block)); });
    } else {
        throw AndroidJavaException(std::string(CLASS_NAME) + " has no method " + methodName);
    }
    return {};
}

void NativeAnrChecker::Start() {
    std::lock_guard lock(_mutex);
    if (_running) return;
    _running = true;
    _thread = std::thread([this] { Run(); });
}

void NativeAnrChecker::Stop() {
    // The thread is moved out under the lock but joined after it is released. Run needs the same
    // mutex to return from its wait, so joining under the lock would never end. A watchdog that
    // was not started has nothing to join.
    std::thread thread;
    {
        std::lock_guard lock(_mutex);
        _running = false;
        thread = std::move(_thread);
    }
    _wake.notify_all();
    if (thread.joinable()) thread.join();
}

void NativeAnrChecker::Run() {
    using Ms = std::chrono::milliseconds;
    std::unique_lock lock(_mutex);
    while (_running) {
        // Returns true only on a stop; a timeout means the interval has passed and the next tick
        // is due. The mutex is free during the wait, so Stop can get in.
        if (_wake.wait_for(lock, Ms(_checkInterval), [this] { return !_running; })) break;
        // Shared ownership is needed because the main thread may run the tick long after this
        // pass, or even after the watchdog, has ended.
        auto answered = std::make_shared<std::atomic<bool>>(false);
        MainThreadQueue::Post([answered] { answered->store(true); });
        auto seen = [&] { return !_running || answered->load(); };
        // The queue runs on the main thread, which does not wake this one: poll at a short step.
        auto waitFor = [&](int ms) {
            auto end = std::chrono::steady_clock::now() + Ms(ms);
            while (!seen() && std::chrono::steady_clock::now() < end) _wake.wait_for(lock, Ms(5));
        };
        waitFor(_checkTimeout);
        // This also covers a stop, since seen() is true then and the loop condition ends the
        // thread.
        if (seen()) continue;
        if (_logLevel == 0) Log::Warningf("AnrChecker: main thread late, health check");
        // With timeouts of 3500 and 800 a tick counts as a stall about 4300 ms after it was
        // posted.
        waitFor(_healthCheckTimeout);
        if (seen()) continue;
        bool kill = false;
        {
            std::lock_guard g(G().mutex);
            ++G().detections;
            kill = _autoKill && G().killingAllowed;
        }
        G().detected.notify_all();
        Log::Errorf("AnrChecker: the application is not responding");
        if (kill) {
            std::fputs("AnrChecker: ending the process\n", stderr);
            // Ends the process without running destructors or exit handlers, so nothing here waits
            // for the blocked main thread.
            std::_Exit(EXIT_FAILURE);
        }
        // One report per stall: wait until the main thread answers again.
        while (_running && !answered->load()) _wake.wait_for(lock, Ms(5));
    }
}

std::vector<std::string> NativeAnrChecker::Journal() {
    std::lock_guard lock(G().mutex);
    return G().journal;
}

int NativeAnrChecker::Detections() {
    std::lock_guard lock(G().mutex);
    return G().detections;
}

bool NativeAnrChecker::WaitForDetections(int count, double seconds) {
    std::unique_lock lock(G().mutex);
    // The condition is tested before waiting, so stalls counted earlier satisfy it at once.
    return G().detected.wait_for(lock, std::chrono::duration<double>(seconds),
                                 [&] { return G().detections >= count; });
}

int NativeAnrChecker::LiveCount() {
    std::lock_guard lock(G().mutex);
    return G().live;
}

void NativeAnrChecker::SetKillingAllowed(bool allowed) {
    std::lock_guard lock(G().mutex);
    G().killingAllowed = allowed;
}

// The live count is left alone because it follows existing objects; zeroing it would make it
// negative when they are destroyed.
void NativeAnrChecker::Reset() {
    std::lock_guard lock(G().mutex);
    G().journal.clear();
    G().detections = 0;
    G().killingAllowed = false;
}

}  // namespace Engine
