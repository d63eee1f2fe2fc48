#pragma once
// The kit's log collector, created by the debug module in development builds:
// every engine log line, followed by a line break, is put in front of LOG,
// which is then cut to its first MaxLogLength characters (the newest lines
// stay, newest first), and OnLogMessage is raised. It stops collecting when
// the kit's app-events dispatcher is destroyed, or when it is released.
// Lines logged on another thread are collected at once; their OnLogMessage is
// raised on the main thread at the next frame.
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Event.h"

namespace OrvantSDK {

class OrvantDebug {
public:
    static constexpr size_t MaxLogLength = 5000;

    static std::string LOG();
    static Engine::Event<>& OnLogMessage();
    static void CleanLog();
    // Whether the kit's debug tools are on: in development builds.
    static bool IsDebug();

    OrvantDebug();
    ~OrvantDebug();
    OrvantDebug(const OrvantDebug&) = delete;
    OrvantDebug& operator=(const OrvantDebug&) = delete;
    bool IsCollecting() const { return _sink >= 0; }

private:
    void Start();
    void StopCollecting();
    void Collect(std::string_view text);

    int _sink = -1;
    std::thread::id _mainThread;
    Engine::Subscription _instanceCreated;
    Engine::Subscription _dispatcherDestroyed;
};

}  // namespace OrvantSDK
