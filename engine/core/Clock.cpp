/*
 * Routes time queries to a replaceable source, by default one that reads the system clocks. A
 * mutex guards the source pointer, and each query holds its own shared copy, so a source replaced
 * meanwhile lives until the query ends.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Engine {
namespace {
class SystemClock : public IClockSource {
public:
    DateTime UtcNow() override {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        double seconds = std::chrono::duration<double>(now).count();
        return DateTime::FromUnixSeconds(seconds, DateTimeKind::Utc);
    }
    int LocalOffsetSeconds(const DateTime& utc) override {
        std::time_t t = std::time_t(utc.ToUnixSeconds());
        std::tm local{};
        localtime_r(&t, &local);
        // The offset includes any daylight saving in force at that moment, so it depends on the
        // time passed in.
        return int(local.tm_gmtoff);
    }
    double MonotonicSeconds() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

std::mutex g_mutex;
std::shared_ptr<IClockSource>& Current() {
    static std::shared_ptr<IClockSource> source = std::make_shared<SystemClock>();
    return source;
}
}  // namespace

std::shared_ptr<IClockSource> Clock::Source() {
    std::lock_guard lock(g_mutex);
    return Current();
}
void Clock::SetSource(std::shared_ptr<IClockSource> source) {
    std::lock_guard lock(g_mutex);
    Current() = source ? std::move(source) : std::make_shared<SystemClock>();
}
DateTime Clock::UtcNow() {
    return Source()->UtcNow();
}
DateTime Clock::Now() {
    // One copy serves both calls, so time and offset come from the same source; 23:30 UTC with an
    // offset of 7200 gives 01:30 the next day, marked Local.
    auto src = Source();
    DateTime utc = src->UtcNow();
    return DateTime(utc.AddSeconds(src->LocalOffsetSeconds(utc)).Ticks(), DateTimeKind::Local);
}
double Clock::Monotonic() {
    return Source()->MonotonicSeconds();
}

}  // namespace Engine
