#pragma once
// Callbacks posted from any thread, run on the main thread on the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadQueue {
public:
    // Thread-safe.
    static void Post(std::function<void()> action);
    // Runs everything posted so far, in posting order (main thread; the frame loop calls it).
    // Actions posted while draining run on the next drain. Returns how many ran.
    static int Drain();
    static int Pending();
    static void Clear();
};

}  // namespace Engine
