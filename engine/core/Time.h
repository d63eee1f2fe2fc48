#pragma once
// Frame time as the game sees it. The frame loop writes it; game code reads it.
namespace Engine {

struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float delta = 0, unscaledDelta = 0, fixedDelta = 0.02f, timeScale = 1.0f, maxDelta = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixed = false;
    double startupMonotonic = 0;
};

class Time {
public:
    static float DeltaTime() { return s.inFixed ? s.fixedDelta * s.timeScale : s.delta; }
    static float UnscaledDeltaTime() { return s.inFixed ? s.fixedDelta : s.unscaledDelta; }
    static float FixedDeltaTime() { return s.fixedDelta; }
    static void SetFixedDeltaTime(float v) { s.fixedDelta = v > 0 ? v : 0.02f; }
    static float FixedUnscaledDeltaTime() { return s.fixedDelta; }
    static float TimeScale() { return s.timeScale; }
    static void SetTimeScale(float v) { s.timeScale = v < 0 ? 0 : v; }
    static float GameTime() { return float(s.inFixed ? s.fixedTime : s.time); }  // scaled seconds since start
    static double GameTimeAsDouble() { return s.inFixed ? s.fixedTime : s.time; }
    static float UnscaledTime() { return float(s.unscaledTime); }
    static float FixedTime() { return float(s.fixedTime); }
    static double RealtimeSinceStartup();
    static float MaximumDeltaTime() { return s.maxDelta; }
    static void SetMaximumDeltaTime(float v) { s.maxDelta = v; }
    static int FrameCount() { return s.frameCount; }
    static bool InFixedTimeStep() { return s.inFixed; }

    using State = TimeState;
    // The frame loop's access; game code does not write these.
    static State& Mutable() { return s; }
    static void Reset();

private:
    static inline State s{};
};

}  // namespace Engine
