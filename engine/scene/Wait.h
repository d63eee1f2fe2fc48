#pragma once
// What a routine or a task waits for, and the awaitables that say it:
//   co_await NextFrame();  co_await WaitForSeconds(1.5f);  co_await WaitUntil([&]{ return done; });
// Waits checked on the frame are first checked on the frame after they begin.
#include <coroutine>
#include <functional>

#include "engine/scene/CancellationToken.h"

namespace Engine {

class Routine;

struct WaitSpec {
    enum class Kind {
        NextFrame,
        Seconds,
        RealSeconds,
        EndOfFrame,
        FixedStep,
        Until,
        While,
        Frames,
        Child,
        Task
    };
    Kind kind = Kind::NextFrame;
    double seconds = 0;  // Seconds / RealSeconds: duration
    int frames = 0;      // Frames: how many frames
    std::function<bool()> predicate;
};

namespace Detail {
struct TaskPromiseBase;
struct TaskWait;
// Registers the suspended coroutine with the scheduler; defined in RoutineScheduler.cpp.
bool SuspendRoutine(std::coroutine_handle<> h, void* routinePromise, WaitSpec spec);
// False (and *forcedCancel set) when the token or the task's scope is cancelled already: no suspension.
bool SuspendTask(std::coroutine_handle<> h, WaitSpec spec, CancellationToken token, CancellationToken scope,
                 bool* forcedCancel);
// A task of a scope awaiting another task: the wait ends when the awaited task completes
// (EndTaskWatch) or, with a cancellation, when the scope ends first.
TaskWait* WatchTask(std::coroutine_handle<> h, TaskPromiseBase& awaited, CancellationToken scope,
                    bool* forcedCancel);
void EndTaskWatch(TaskWait* watch);
}  // namespace Detail

class WaitAwaiter {
public:
    explicit WaitAwaiter(WaitSpec spec, CancellationToken token = {})
        : _spec(std::move(spec)), _token(token) {}
    // The same wait, cancelled with the token (tasks only: a routine stops with its object).
    WaitAwaiter With(CancellationToken token) && {
        _token = token;
        return std::move(*this);
    }

    bool await_ready() const {
        if (_token.IsCancellationRequested()) return true;
        return false;
    }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        if constexpr (requires { typename P::IsRoutinePromise; }) {
            return Detail::SuspendRoutine(h, &h.promise(), std::move(_spec));
        } else {
            CancellationToken scope;
            if constexpr (requires { h.promise().scope; }) scope = h.promise().scope;
            return Detail::SuspendTask(h, std::move(_spec), _token, scope, &_forced);
        }
    }
    void await_resume() const {
        if (_forced || _token.IsCancellationRequested()) throw TaskCanceledException();
    }

private:
    WaitSpec _spec;
    CancellationToken _token;
    bool _forced = false;  // the task's scope ended, or the frame loop shut down, while waiting
};

inline WaitAwaiter NextFrame() {
    return WaitAwaiter({WaitSpec::Kind::NextFrame});
}
inline WaitAwaiter WaitForSeconds(float seconds) {
    return WaitAwaiter({WaitSpec::Kind::Seconds, double(seconds)});
}
inline WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return WaitAwaiter({WaitSpec::Kind::RealSeconds, double(seconds)});
}
inline WaitAwaiter WaitForEndOfFrame() {
    return WaitAwaiter({WaitSpec::Kind::EndOfFrame});
}
inline WaitAwaiter WaitForFixedUpdate() {
    return WaitAwaiter({WaitSpec::Kind::FixedStep});
}
inline WaitAwaiter WaitFrames(int frames) {
    return WaitAwaiter({WaitSpec::Kind::Frames, 0, frames});
}
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return WaitAwaiter({WaitSpec::Kind::Until, 0, 0, std::move(predicate)});
}
inline WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitAwaiter({WaitSpec::Kind::While, 0, 0, std::move(predicate)});
}
// Task-style spellings with a cancellation token.
inline WaitAwaiter Delay(float seconds, CancellationToken token = {}, bool unscaled = false) {
    return WaitAwaiter({unscaled ? WaitSpec::Kind::RealSeconds : WaitSpec::Kind::Seconds, double(seconds)},
                       token);
}
inline WaitAwaiter DelayFrame(int frames, CancellationToken token = {}) {
    return WaitAwaiter({WaitSpec::Kind::Frames, 0, frames}, token);
}
inline WaitAwaiter Yield(CancellationToken token = {}) {
    return WaitAwaiter({WaitSpec::Kind::NextFrame}, token);
}

}  // namespace Engine
