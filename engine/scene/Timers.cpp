/*
 * Runs delayed, repeating, per-frame and per-fixed-step callbacks from one shared list. The Timers
 * functions append entries through Add, and RunFrame and RunFixedStep walk the list through
 * RunKinds. Stopping a timer only marks it dead; the entry is erased when the outermost pass ends,
 * so callbacks may add or stop timers while a pass is running. Handles carry an id instead of a
 * pointer, so a handle to an ended timer simply finds nothing.
 */
#include "engine/scene/Timers.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {
enum class Kind { Once, Periodic, Frame, Fixed };
struct Timer {
    uint64_t id;
    Kind kind;
    std::string name;
    bool unscaled;
    int scene;
    double interval = 0, due = 0;
    std::function<void()> action;
    std::function<bool()> update;  // Frame / Fixed: true ends; Periodic: stop test
    bool paused = false, dead = false;
    // Tells a timer that never had an owner from one whose owner is gone, since the reference
    // alone can be null in both cases.
    bool owned = false;
    Ref<Object> owner;
    // Ends the timer once its owner is gone or going.
    bool OwnerGone() {
        if (!owned || owner.IsAlive()) return false;
        dead = true;
        return true;
    }
};
struct State {
    // Held by pointer so that a Timer keeps its address when a callback adds another and the
    // vector grows; RunKinds holds a reference to it during the call.
    std::vector<std::unique_ptr<Timer>> timers;
    // Ids only count up, so an old handle can't match a newer timer.
    uint64_t nextId = 1;
    // Number of RunKinds passes in progress; entries may be erased only at zero.
    int depth = 0;
};
State& S() {
    static State s;
    return s;
}
double Now(bool unscaled) {
    return unscaled ? double(Time::UnscaledTime()) : Time::GameTimeAsDouble();
}

Timer* FindTimer(uint64_t id) {
    for (auto& t : S().timers)
        if (t->id == id && !t->dead) return t.get();
    return nullptr;
}

TimerHandle Add(Kind kind, double interval, std::function<void()> action, std::function<bool()> update,
                TimerOptions o) {
    Scene* scene = o.scene ? o.scene : SceneManager::GetActiveScene();
    auto t = std::make_unique<Timer>();
    t->id = S().nextId++;
    t->kind = kind;
    t->name = std::move(o.name);
    t->unscaled = o.unscaled;
    // StopScene matches on this handle. Without a given scene the timer belongs to the one active
    // now, or to 0 if there is none.
    t->scene = scene ? scene->Handle() : 0;
    t->interval = interval;
    t->due = Now(o.unscaled) + interval;
    t->action = std::move(action);
    t->update = std::move(update);
    t->owned = o.owner != nullptr;
    t->owner = Ref<Object>(const_cast<Object*>(o.owner));
    uint64_t id = t->id;
    S().timers.push_back(std::move(t));
    return TimerHandle(id);
}

template <class F>
void Run(Timer& t, F&& f) {
    // Checked right before each callback, as an earlier callback in the same pass may have
    // destroyed the owner.
    if (t.OwnerGone()) return;
    if (!Guard::Call(
            "Timer", [&t] { return "'" + t.name + "'"; }, std::forward<F>(f)))
        t.dead = true;
}

void RunKinds(bool fixed) {
    auto& s = S();
    ++s.depth;
    // The count is fixed up front, so timers added by callbacks first run in the next pass.
    // Indexing stays valid where an iterator would break on growth.
    size_t n = s.timers.size();
    for (size_t i = 0; i < n; ++i) {
        Timer& t = *s.timers[i];
        if (t.dead || t.paused) continue;
        switch (t.kind) {
            case Kind::Once:
                if (fixed || Now(t.unscaled) < t.due) break;
                // Marked before the action runs, so the callback sees its own timer as ended and
                // can start another under the same name.
                t.dead = true;
                Run(t, [&] { t.action(); });
                break;
            case Kind::Periodic:
                if (fixed) break;
                // The stop test runs on each frame pass, not just when due, and comes before the
                // action: a true result drops an action due on this frame.
                if (t.update) {
                    bool stop = false;
                    Run(t, [&] { stop = t.update(); });
                    if (stop) {
                        t.dead = true;
                        break;
                    }
                }
                if (Now(t.unscaled) >= t.due) {
                    // Steps from the old due time, so small delays don't add up: due 5, interval
                    // 1, now 5.3 gives 6. After a long gap, at now 8.2, 6 is already past, so due
                    // becomes 9.2 and the missed beats are skipped. A zero interval fires on each
                    // frame pass.
                    t.due += t.interval > 0 ? t.interval : 0;
                    if (t.due <= Now(t.unscaled)) t.due = Now(t.unscaled) + t.interval;
                    Run(t, [&] { t.action(); });
                }
                break;
            case Kind::Frame:
            case Kind::Fixed:
                // Both kinds share this code, but each runs only in its own pass.
                if ((t.kind == Kind::Fixed) != fixed) break;
                {
                    bool done = false;
                    Run(t, [&] { done = t.update(); });
                    if (done) t.dead = true;
                }
                break;
        }
    }
    --s.depth;
    // A nested pass must not erase: it would shift the outer pass's indexes and free the timer
    // whose callback is still running.
    if (s.depth == 0) std::erase_if(s.timers, [](const std::unique_ptr<Timer>& t) { return t->dead; });
}
}  // namespace

TimerHandle Timers::After(float seconds, std::function<void()> action, TimerOptions options) {
    return Add(Kind::Once, seconds, std::move(action), {}, std::move(options));
}
// With an empty `stopWhen` the timer repeats until it is stopped, its owner goes or its action
// fails.
TimerHandle Timers::Every(float interval, std::function<void()> action, std::function<bool()> stopWhen,
                          TimerOptions options) {
    return Add(Kind::Periodic, interval, std::move(action), std::move(stopWhen), std::move(options));
}
TimerHandle Timers::EveryFrame(std::function<bool()> update, TimerOptions options) {
    return Add(Kind::Frame, 0, {}, std::move(update), std::move(options));
}
TimerHandle Timers::EveryFixedStep(std::function<bool()> update, TimerOptions options) {
    return Add(Kind::Fixed, 0, {}, std::move(update), std::move(options));
}

int Timers::Stop(std::string_view name) {
    int n = 0;
    for (auto& t : S().timers)
        if (!t->dead && t->name == name) t->dead = true, ++n;
    return n;
}
bool Timers::StopFirst(std::string_view name) {
    for (auto& t : S().timers)
        if (!t->dead && t->name == name) {
            t->dead = true;
            return true;
        }
    return false;
}
bool Timers::IsRunning(std::string_view name) {
    for (auto& t : S().timers)
        if (!t->dead && t->name == name) return true;
    return false;
}
int Timers::Count() {
    int n = 0;
    for (auto& t : S().timers) n += t->dead ? 0 : 1;
    return n;
}

void Timers::RunFrame() {
    RunKinds(false);
}
void Timers::RunFixedStep() {
    RunKinds(true);
}
void Timers::StopScene(int sceneHandle) {
    for (auto& t : S().timers)
        if (t->scene == sceneHandle) t->dead = true;
}
void Timers::Clear() {
    for (auto& t : S().timers) t->dead = true;
    // During a pass the entries are only marked, and the end of the outermost pass removes them.
    if (S().depth == 0) S().timers.clear();
}

bool TimerHandle::IsActive() const {
    return FindTimer(_id) != nullptr;
}
void TimerHandle::Stop() const {
    if (auto* t = FindTimer(_id)) t->dead = true;
}
void TimerHandle::Pause() const {
    // Pausing doesn't move the due time: a 2 s timer paused at 1 s and resumed at 5 s is overdue
    // and fires on the next frame pass.
    if (auto* t = FindTimer(_id)) t->paused = true;
}
void TimerHandle::Resume() const {
    if (auto* t = FindTimer(_id)) t->paused = false;
}

}  // namespace Engine
