#pragma once
// Drives the frame loop deterministically: a manual clock that moves with the
// frames, a seeded shared random generator, fixed frame deltas, and a capture
// of trace lines. Used by scenario tests and benchmarks.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Trace.h"

namespace Engine::Testing {

class FrameDriver {
public:
    static constexpr float DEFAULT_DELTA = 1.0f / 60.0f;

    // Resets every engine registry and state (the preference stores are dropped
    // unflushed and read again from their files on next use), installs the
    // clock and seeds the random generator.
    explicit FrameDriver(uint32_t seed = 12345u);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    void StepFrame(float delta = DEFAULT_DELTA);
    void StepFrames(int count, float delta = DEFAULT_DELTA);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float delta = DEFAULT_DELTA);
    // Steps until the condition holds or `maxFrames` ran; true when it held.
    template <class F>
    bool StepUntil(F&& condition, int maxFrames = 6000, float delta = DEFAULT_DELTA) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            StepFrame(delta);
        }
        return condition();
    }

    ManualClock& Clock() { return *_clock; }

    // Trace lines seen since the driver was made (or since ClearTrace).
    const std::vector<Trace::Fields>& TraceLines() const { return _trace; }
    std::vector<Trace::Fields> TraceOf(std::string_view kind) const;
    void ClearTrace() { _trace.clear(); }

private:
    std::shared_ptr<ManualClock> _clock;
    // The content and data paths as the driver found them: a test may point
    // them at its own folders, and the next test starts from these again.
    std::string _contentPath;
    std::string _dataPath;
    std::vector<Trace::Fields> _trace;
    int _listener = 0;
};

}  // namespace Engine::Testing
