#pragma once
// Timed routines: C++20 coroutines owned by a behaviour.
//
//   Engine::Routine Blink() { for (;;) { Toggle(); co_await Engine::WaitForSeconds(0.5f); } }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait and is resumed by the frame loop.
// It stops, without running further, when its behaviour's object is deactivated
// or destroyed, or when stopped through its handle. `co_await Other()` runs a
// nested routine and continues when it ends. Routines may await tasks.
#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/scene/Wait.h"

namespace Engine {

namespace Detail {
struct RoutineEntry;
}

class Routine {
public:
    struct promise_type {
        using IsRoutinePromise = void;
        Detail::RoutineEntry* entry = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _h(std::exchange(other._h, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_h) _h.destroy();
            _h = std::exchange(other._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }

    Handle Release() { return std::exchange(_h, {}); }
    bool Valid() const { return bool(_h); }

    // Awaiting a routine inside a routine runs it nested.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

private:
    explicit Routine(Handle h) : _h(h) {}
    Handle _h;
};

// Names a started routine; stays valid (and reads as not running) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : _id(id) {}
    bool IsRunning() const;
    void Stop() const;
    uint64_t Id() const { return _id; }
    explicit operator bool() const { return _id != 0; }

private:
    uint64_t _id = 0;
};

}  // namespace Engine
