#pragma once
// The one source of wall-clock and monotonic time for game code. Game code never
// reads the system clock directly; tests and the host replace the source.
#include <atomic>
#include <memory>

#include "engine/core/DateTime.h"

namespace Engine {

class IClockSource {
public:
    virtual ~IClockSource() = default;
    virtual DateTime UtcNow() = 0;
    // Offset of local time from UTC, in seconds, at the given UTC moment.
    virtual int LocalOffsetSeconds(const DateTime& utc) = 0;
    // Seconds on a clock that never goes back.
    virtual double MonotonicSeconds() = 0;
};

// A clock the caller moves: fixed start, explicit Advance and Set.
class ManualClock : public IClockSource {
public:
    explicit ManualClock(DateTime utcStart = DateTime(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc),
                         int localOffsetSeconds = 0)
        : _utc(utcStart), _offset(localOffsetSeconds) {}
    DateTime UtcNow() override { return _utc; }
    int LocalOffsetSeconds(const DateTime&) override { return _offset; }
    // Readable from any thread (native callbacks take their arrival time).
    double MonotonicSeconds() override { return _monotonic.load(); }

    // Moves wall and monotonic time forward together.
    void Advance(double seconds) {
        _utc = _utc.AddSeconds(seconds);
        _monotonic.store(_monotonic.load() + seconds);
    }
    // Sets the wall clock (may go back, as a user changing the phone's time); monotonic time is untouched.
    void SetUtc(DateTime utc) { _utc = DateTime(utc.Ticks(), DateTimeKind::Utc); }
    void SetLocalOffset(int seconds) { _offset = seconds; }

private:
    DateTime _utc;
    int _offset;
    std::atomic<double> _monotonic{0.0};
};

class Clock {
public:
    static DateTime Now();      // local time
    static DateTime UtcNow();   // UTC
    static double Monotonic();  // seconds, never goes back

    // Replaces the source; nullptr restores the system clock.
    static void SetSource(std::shared_ptr<IClockSource> source);
    static std::shared_ptr<IClockSource> Source();
};

}  // namespace Engine
