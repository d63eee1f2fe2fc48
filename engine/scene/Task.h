#pragma once
// Awaitable tasks on the frame loop (the engine's async methods).
//
//   Engine::Task<int> CountDown(Engine::CancellationToken ct) {
//       co_await Engine::Delay(1.0f, ct);
//       co_return 3;
//   }
//
// A task starts at once and runs up to its first wait. It may be awaited by
// another task or a routine, or left to run on its own. A wait whose token is
// cancelled throws TaskCanceledException inside the task; a task that lets it
// pass ends as cancelled, and so does every task awaiting it, unless it
// catches. An error that nothing observes is logged.
//
// A task that is a member of a behaviour (or whose first parameter is a
// behaviour) belongs to that behaviour's task scope: when the behaviour is
// deactivated or destroyed, the wait it is in, a wait of its own or the await
// of another task, ends at once with TaskCanceledException, while the
// behaviour still exists, and every later wait throws the same. So a task
// never resumes on a destroyed behaviour. An awaiter holds the task it awaits,
// so replacing or dropping the awaited task's last handle meanwhile is safe.
#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Wait.h"

namespace Engine {

namespace Detail {
void LogUnobservedTaskError(std::exception_ptr error);

struct TaskPromiseBase {
    int refs = 0;
    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    TaskWait* watch = nullptr;  // the awaiting task's scope watch, while it waits for this task
    CancellationToken scope;    // the owning behaviour's task scope (never cancelled without one)

    TaskPromiseBase() = default;
    // A member of a behaviour (or a task whose first parameter is one) joins its task scope.
    // (The test is written on the expression: a coroutine lambda's own type is incomplete here.)
    template <class Self, class... A>
    explicit TaskPromiseBase(Self& self, A&...) {
        if constexpr (requires {
                          { self.TaskScope() } -> std::same_as<CancellationToken>;
                      })
            scope = self.TaskScope();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    bool IsCanceled() const {
        if (!error) return false;
        try {
            std::rethrow_exception(error);
        } catch (const TaskCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    ~TaskPromiseBase() {
        if (error && !observed && !IsCanceled()) LogUnobservedTaskError(error);
    }
};

template <class P>
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        auto& p = h.promise();
        p.done = true;
        if (p.watch) EndTaskWatch(std::exchange(p.watch, nullptr));
        auto next = p.continuation ? p.continuation : std::noop_coroutine();
        if (p.continuation) p.observed = true;
        if (p.refs == 0) h.destroy();
        return next;
    }
    void await_resume() const noexcept {}
};
}  // namespace Detail

template <class T = void>
class Task;

namespace Detail {
template <class T>
struct TaskPromise : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    std::optional<T> value;
    Task<T> get_return_object();
    TaskFinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
template <>
struct TaskPromise<void> : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    Task<void> get_return_object();
    TaskFinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    void return_void() {}
};
}  // namespace Detail

template <class T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : _h(h) {
        if (_h) ++_h.promise().refs;
    }
    Task(const Task& o) : Task(o._h) {}
    Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Task& operator=(Task o) noexcept {
        std::swap(_h, o._h);
        return *this;
    }
    ~Task() { Release(); }

    bool Valid() const { return bool(_h); }
    bool IsCompleted() const { return !_h || _h.promise().done; }
    bool IsCanceled() const { return _h && _h.promise().done && _h.promise().IsCanceled(); }
    bool IsFaulted() const { return _h && _h.promise().done && _h.promise().error && !IsCanceled(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !(_h && _h.promise().error); }
    // The result of a completed task; rethrows its error.
    decltype(auto) Result() const {
        auto& p = _h.promise();
        p.observed = true;
        if (p.error) std::rethrow_exception(p.error);
        if constexpr (!std::is_void_v<T>) return *p.value;
    }

    // Holds the awaited task (a counted handle), so the frame it reads stays alive while it waits.
    struct Awaiter;
    Awaiter operator co_await() const& { return Awaiter{*this}; }

    // A task that is already complete.
    static Task FromResult() requires std::is_void_v<T> { co_return; }

private:
    void Release() {
        if (!_h) return;
        auto& p = _h.promise();
        if (--p.refs == 0 && p.done) _h.destroy();
        _h = {};
    }
    Handle _h;
};

template <class T>
struct Task<T>::Awaiter {
    Task task;
    bool forced = false;  // the awaiting task's scope ended first
    bool await_ready() const noexcept { return task.IsCompleted(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        auto& awaited = task._h.promise();
        if constexpr (requires { typename P::IsRoutinePromise; }) {
            return Detail::SuspendRoutine(
                awaiting, &awaiting.promise(),
                WaitSpec{WaitSpec::Kind::Until, 0, 0, [held = task] { return held.IsCompleted(); }});
        } else {
            const CancellationToken& scope = awaiting.promise().scope;
            if (scope.IsCancellationRequested()) {
                forced = true;
                return false;
            }
            awaited.continuation = awaiting;
            if (scope.CanBeCanceled()) awaited.watch = Detail::WatchTask(awaiting, awaited, scope, &forced);
            return true;
        }
    }
    T await_resume() const {
        if (forced) throw TaskCanceledException();
        if (!task._h) {
            if constexpr (!std::is_void_v<T>)
                return T{};
            else
                return;
        } else {
            auto& p = task._h.promise();
            p.observed = true;
            if (p.error) std::rethrow_exception(p.error);
            if constexpr (!std::is_void_v<T>) return std::move(*p.value);
        }
    }
};

template <class T>
Task<T> Detail::TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> Detail::TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// A task completed from outside (a callback): SetResult completes the task on
// the next frame's routine pass; a source destroyed before that cancels it.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<State>()) { _task = Run(_state); }
    ~TaskCompletionSource() {
        if (!_state->set) _state->canceled = true;
    }
    TaskCompletionSource(const TaskCompletionSource&) = delete;
    TaskCompletionSource& operator=(const TaskCompletionSource&) = delete;

    template <class U = T>
    bool TrySetResult(U&& value) requires(!std::is_void_v<T>) {
        if (_state->set || _state->canceled) return false;
        _state->value.emplace(std::forward<U>(value));
        _state->set = true;
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (_state->set || _state->canceled) return false;
        _state->set = true;
        return true;
    }
    bool TrySetCanceled() {
        if (_state->set || _state->canceled) return false;
        _state->canceled = true;
        return true;
    }
    const Task<T>& GetTask() const { return _task; }

private:
    struct State {
        bool set = false, canceled = false;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    };
    static Task<T> Run(std::shared_ptr<State> state) {
        auto signalled = WaitUntil([state] { return state->set || state->canceled; });
        co_await std::move(signalled);
        if (state->canceled) throw TaskCanceledException();
        if constexpr (std::is_void_v<T>)
            co_return;
        else
            co_return std::move(*state->value);
    }
    std::shared_ptr<State> _state;
    Task<T> _task;
};

}  // namespace Engine
