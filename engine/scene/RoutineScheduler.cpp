/*
 * Keeps suspended coroutines in two lists, routines and task waits, and resumes them when their
 * wait is over. Start runs a routine at once to its first wait; a wait is recorded through Begin,
 * and Run later asks Ready at each resume point and resumes what has come due. Nested routines are
 * entries of their own, linked to the awaiting one by id, and Finish passes control back to the
 * parent. Ended entries are only flagged, because loops and resumes on the stack may still refer
 * to them; Compact frees them later.
 */
#include "engine/scene/RoutineScheduler.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"

namespace Engine {
namespace Detail {

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler s;
    return s;
}

// Records the counters of this moment, which Ready compares with later ones.
void RoutineScheduler::Begin(WaitState& w, WaitSpec spec) {
    w.waiting = true;
    w.frame = Time::FrameCount();
    w.fixedStep = fixedStepCounter;
    w.endOfFrame = endOfFrameCounter;
    switch (spec.kind) {
        case WaitSpec::Kind::Seconds:
            w.until = Time::GameTimeAsDouble() + spec.seconds;
            break;
        case WaitSpec::Kind::RealSeconds:
            w.until = double(Time::UnscaledTime()) + spec.seconds;
            break;
        case WaitSpec::Kind::Frames:
            // Ready needs a frame count above w.frame, hence the - 1: three frames begun in frame
            // 10 give 12, and the wait ends in frame 13. Counts below 1 act as 1, the same as
            // NextFrame.
            w.frame = Time::FrameCount() + (spec.frames < 1 ? 1 : spec.frames) - 1;
            break;
        default:
            break;
    }
    w.spec = std::move(spec);
}

bool RoutineScheduler::Ready(WaitState& w, ResumePoint point) const {
    if (!w.waiting) return false;
    using K = WaitSpec::Kind;
    switch (w.spec.kind) {
        case K::FixedStep:
            // Run raises the counter before it asks, so a wait begun during fixed step 5 is over
            // at step 6 and not within step 5.
            return point == ResumePoint::FixedStep && fixedStepCounter > w.fixedStep;
        case K::EndOfFrame:
            return point == ResumePoint::EndOfFrame && endOfFrameCounter >= w.endOfFrame;
        // Polling never ends a wait for a child; Finish of the child resumes the parent.
        case K::Child:
            return false;
        default:
            break;
    }
    // The other kinds are checked once per frame and not in the frame they began, so a wait of 0
    // seconds still lasts until the next frame.
    if (point != ResumePoint::Frame || Time::FrameCount() <= w.frame) return false;
    switch (w.spec.kind) {
        case K::NextFrame:
        case K::Frames:
            return true;
        case K::Seconds:
            return Time::GameTimeAsDouble() >= w.until;
        case K::RealSeconds:
            return double(Time::UnscaledTime()) >= w.until;
        case K::Until:
            // A missing predicate counts as a condition already met, here and for While, so it
            // cannot block the routine forever.
            return !w.spec.predicate || w.spec.predicate();
        case K::While:
            return !w.spec.predicate || !w.spec.predicate();
        default:
            return false;
    }
}

// Treats a finished entry as absent, even while it still sits in the list. Id 0 means no entry,
// and since ids only count up, an old id does not reach a newer routine.
RoutineEntry* RoutineScheduler::Find(uint64_t id) const {
    if (id == 0) return nullptr;
    for (auto& e : _routines)
        if (e->id == id) return e->finished ? nullptr : e.get();
    return nullptr;
}

// Takes over the coroutine handle and runs the body to its first wait before returning. A routine
// that ends within that run still yields its id, which Find then no longer resolves; an invalid
// routine yields 0.
uint64_t RoutineScheduler::Start(Routine routine, Behaviour& owner) {
    if (!routine.Valid()) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = _nextId++;
    entry->handle = routine.Release();
    entry->handle.promise().entry = entry.get();
    entry->owner = &owner;
    RoutineEntry& e = *entry;
    uint64_t id = e.id;
    _routines.push_back(std::move(entry));
    Resume(e);
    return id;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    if (e.finished || e.stopRequested) {
        if (!e.running) Finish(e);
        return;
    }
    // Cleared before the resume, because the next co_await inside it sets the flag again.
    e.wait.waiting = false;
    e.running = true;
    // A depth above 0 keeps a Run called from inside the coroutine from compacting away the entry
    // in use.
    ++_depth;
    e.handle.resume();
    --_depth;
    e.running = false;
    // A stop asked for while the body was running takes effect here, since a coroutine must not be
    // destroyed while it executes.
    if (e.handle.done() || e.stopRequested) Finish(e);
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    if (e.finished) return;
    // Set first: destroying the frame runs destructors of its locals, and a stop for this id from
    // there must find nothing.
    e.finished = true;
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    if (auto* child = Find(e.waitingChild)) {
        // The link is cut before the stop, or the child's own Finish would find this entry as its
        // parent.
        child->parent = 0;
        Stop(child->id);
    }
    if (auto* parent = Find(e.parent)) {
        parent->waitingChild = 0;
        // The parent goes on at once, within the same pass, whether the child ended by itself or
        // was stopped.
        if (!parent->running && !parent->stopRequested) Resume(*parent);
    }
}

bool RoutineScheduler::SuspendRoutine(std::coroutine_handle<>, Routine::promise_type* promise,
                                      WaitSpec spec) {
    RoutineEntry* e = promise->entry;
    if (!e) return false;
    Begin(e->wait, std::move(spec));
    return true;
}

// Called while the parent is suspending. The child runs to its first wait here; false lets the
// parent carry on without suspending, true leaves it suspended until Finish of the child resumes
// it.
bool RoutineScheduler::StartNested(Routine::Handle child, Routine::promise_type& parentPromise) {
    RoutineEntry* parent = parentPromise.entry;
    if (!parent) {
        // The handle was handed over by the awaiter, so with no entry to hold it this is where it
        // is released.
        child.destroy();
        return false;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = _nextId++;
    entry->handle = child;
    child.promise().entry = entry.get();
    entry->owner = parent->owner;
    RoutineEntry& c = *entry;
    uint64_t childId = c.id;
    _routines.push_back(std::move(entry));
    Resume(c);
    RoutineEntry* still = Find(childId);
    if (parent->stopRequested) return true;  // the scheduler destroys the parent once its resume returns
    if (!still) return false;                // the child ended at once: carry on
    // Linked only after the child's first run: a child that ends at once then has no parent to
    // resume while that parent is still running.
    still->parent = parent->id;
    parent->waitingChild = childId;
    parent->wait.waiting = true;
    parent->wait.spec = WaitSpec{WaitSpec::Kind::Child};
    return true;
}

bool RoutineScheduler::SuspendTask(std::coroutine_handle<> h, WaitSpec spec, CancellationToken token,
                                   CancellationToken scope, bool* forced) {
    // A wait that is already cancelled is not queued; the caller learns of it through forced and
    // goes on.
    if (token.IsCancellationRequested() || scope.IsCancellationRequested()) {
        *forced = true;
        return false;
    }
    auto w = std::make_unique<TaskWait>();
    w->handle = h;
    w->token = std::move(token);
    w->scope = std::move(scope);
    w->forcedCancel = forced;
    Begin(w->wait, std::move(spec));
    _tasks.push_back(std::move(w));
    return true;
}

// A watch has no deadline and Ready never reports it as over; it ends through EndTaskWatch or
// Cancel. The returned pointer holds until the first Compact after that.
TaskWait* RoutineScheduler::WatchTask(std::coroutine_handle<> h, TaskPromiseBase& awaited,
                                      CancellationToken scope, bool* forced) {
    auto w = std::make_unique<TaskWait>();
    w->handle = h;
    w->scope = std::move(scope);
    w->awaited = &awaited;
    w->forcedCancel = forced;
    Begin(w->wait, WaitSpec{WaitSpec::Kind::Task});
    TaskWait* raw = w.get();
    _tasks.push_back(std::move(w));
    return raw;
}

void RoutineScheduler::Cancel(TaskWait& w) {
    // Marked before the resume, so a cancellation pass started by the resumed code skips this
    // wait.
    w.finished = true;
    if (w.awaited) {
        // The awaited task goes on alone: it must not resume the awaiting one when it ends.
        w.awaited->continuation = {};
        w.awaited->watch = nullptr;
        w.awaited = nullptr;
    }
    if (w.forcedCancel) *w.forcedCancel = true;
    w.handle.resume();
}

void RoutineScheduler::CancelRequested() {
    // Waits added by the resumed coroutines lie beyond n and are left for a later pass.
    size_t n = _tasks.size();
    for (size_t i = 0; i < n; ++i) {
        TaskWait& w = *_tasks[i];
        if (!w.finished && (w.token.IsCancellationRequested() || w.scope.IsCancellationRequested()))
            Cancel(w);
    }
}

void RoutineScheduler::Stop(uint64_t id) {
    RoutineEntry* e = Find(id);
    if (!e) return;
    e->stopRequested = true;
    if (!e->running) Finish(*e);
}

void RoutineScheduler::StopOwnedBy(const Behaviour* owner) {
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineEntry& e = *_routines[i];
        if (e.finished) continue;
        Behaviour* o = e.owner.Get();
        // Entries whose owner no longer exists are stopped along with those of the given owner.
        if (o == owner || o == nullptr) {
            e.stopRequested = true;
            if (!e.running) Finish(e);
        }
    }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    return Find(id) != nullptr;
}

void RoutineScheduler::Run(ResumePoint point) {
    if (point == ResumePoint::EndOfFrame) ++endOfFrameCounter;
    if (point == ResumePoint::FixedStep) ++fixedStepCounter;
    // Routines started during this pass lie beyond count; they have already run to their first
    // wait and are looked at in the next pass.
    size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *_routines[i];
        if (e.finished || e.running) continue;
        if (!e.owner.Get()) {
            Finish(e);
            continue;
        }
        if (Ready(e.wait, point)) Resume(e);
    }
    size_t taskCount = _tasks.size();
    for (size_t i = 0; i < taskCount; ++i) {
        TaskWait& w = *_tasks[i];
        if (w.finished) continue;
        // Resumes may add waits: _tasks may grow, so w stays valid (unique_ptr).
        if (w.token.IsCancellationRequested() || w.scope.IsCancellationRequested()) {
            Cancel(w);
        } else if (Ready(w.wait, point)) {
            w.finished = true;
            w.handle.resume();
        }
    }
    if (_depth == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(_routines, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished; });
    std::erase_if(_tasks, [](const std::unique_ptr<TaskWait>& w) { return w->finished; });
}

void RoutineScheduler::CancelAll() {
    // Cancelled tasks are resumed and may start new work, so the lists are emptied in rounds; 16
    // bounds work that keeps renewing itself.
    for (int round = 0; round < 16 && (!_routines.empty() || !_tasks.empty()); ++round) {
        for (size_t i = 0; i < _routines.size(); ++i) {
            RoutineEntry& e = *_routines[i];
            e.stopRequested = true;
            if (!e.running) Finish(e);
        }
        size_t n = _tasks.size();
        for (size_t i = 0; i < n; ++i) {
            TaskWait& w = *_tasks[i];
            if (!w.finished) Cancel(w);
        }
        Compact();
    }
}

bool SuspendRoutine(std::coroutine_handle<> h, void* promise, WaitSpec spec) {
    return RoutineScheduler::Get().SuspendRoutine(h, static_cast<Routine::promise_type*>(promise),
                                                  std::move(spec));
}
bool SuspendTask(std::coroutine_handle<> h, WaitSpec spec, CancellationToken token, CancellationToken scope,
                 bool* forced) {
    return RoutineScheduler::Get().SuspendTask(h, std::move(spec), std::move(token), std::move(scope),
                                               forced);
}
TaskWait* WatchTask(std::coroutine_handle<> h, TaskPromiseBase& awaited, CancellationToken scope,
                    bool* forced) {
    return RoutineScheduler::Get().WatchTask(h, awaited, std::move(scope), forced);
}
// Flags the watch without resuming the awaiting coroutine; clearing awaited keeps the entry from
// pointing at a task that may be gone before Compact runs.
void EndTaskWatch(TaskWait* watch) {
    watch->finished = true;
    watch->awaited = nullptr;
}
void LogUnobservedTaskError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Errorf("A task failed: {}", e.what());
    } catch (...) {
        Log::Error("A task failed with an unknown error");
    }
}

}  // namespace Detail

// The exception ends in the log and does not leave resume(). The routine then counts as ended, so
// a waiting parent goes on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Errorf("A routine failed: {}", e.what());
    } catch (...) {
        Log::Error("A routine failed with an unknown error");
    }
}

bool Routine::NestedAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    // The exchange empties the awaiter's own handle, so only the scheduler owns the child from
    // here on.
    return Detail::RoutineScheduler::Get().StartNested(std::exchange(child, {}), parent.promise());
}

bool RoutineHandle::IsRunning() const {
    return Detail::RoutineScheduler::Get().IsRunning(_id);
}
void RoutineHandle::Stop() const {
    Detail::RoutineScheduler::Get().Stop(_id);
}

}  // namespace Engine
