#pragma once
// The frame loop's scheduler of routines and task waits (engine-internal).
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/CancellationToken.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Wait.h"

namespace Engine {

class Behaviour;

namespace Detail {

struct WaitState {
    WaitSpec spec;
    bool waiting = false;
    double until = 0;  // Seconds / RealSeconds deadline
    int frame = 0;     // frame the wait began (or Frames target)
    uint64_t fixedStep = 0, endOfFrame = 0;
};

struct RoutineEntry {
    uint64_t id = 0;
    Routine::Handle handle;
    Ref<Behaviour> owner;
    uint64_t parent = 0;        // entry that waits for this one
    uint64_t waitingChild = 0;  // entry this one waits for
    WaitState wait;
    bool running = false, stopRequested = false, finished = false;
};

struct TaskWait {
    std::coroutine_handle<> handle;
    WaitState wait;
    CancellationToken token;
    CancellationToken scope;             // the waiting task's owner scope
    TaskPromiseBase* awaited = nullptr;  // a watch: the task being awaited (held by the awaiter)
    bool* forcedCancel = nullptr;
    bool finished = false;
};

enum class ResumePoint { Frame, FixedStep, EndOfFrame };

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    uint64_t Start(Routine routine, Behaviour& owner);
    void Stop(uint64_t id);
    void StopOwnedBy(const Behaviour* owner);
    bool IsRunning(uint64_t id) const;
    // Resumes everything whose wait is over at this point of the frame.
    void Run(ResumePoint point);
    // Stops every routine and cancels every task wait (shutdown).
    void CancelAll();
    int Count() const { return int(_routines.size() + _tasks.size()); }

    bool SuspendRoutine(std::coroutine_handle<> h, Routine::promise_type* promise, WaitSpec spec);
    bool SuspendTask(std::coroutine_handle<> h, WaitSpec spec, CancellationToken token,
                     CancellationToken scope, bool* forced);
    TaskWait* WatchTask(std::coroutine_handle<> h, TaskPromiseBase& awaited, CancellationToken scope,
                        bool* forced);
    // Ends at once, with a cancellation, every task wait whose token or scope is cancelled now
    // (a behaviour's task scope ends while the behaviour still exists).
    void CancelRequested();
    bool StartNested(Routine::Handle child, Routine::promise_type& parent);

    uint64_t fixedStepCounter = 0, endOfFrameCounter = 0;

private:
    RoutineEntry* Find(uint64_t id) const;
    void Begin(WaitState& w, WaitSpec spec);
    bool Ready(WaitState& w, ResumePoint point) const;
    void Resume(RoutineEntry& e);
    void Finish(RoutineEntry& e);
    void Cancel(TaskWait& w);
    void Compact();

    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    std::vector<std::unique_ptr<TaskWait>> _tasks;
    uint64_t _nextId = 1;
    int _depth = 0;
};

}  // namespace Detail
}  // namespace Engine
