/*
 * Drives the frame and the life of scene objects, with its bookkeeping in one State. A new
 * component is awoken and activated, at once or when the outermost construction batch closes; a
 * queued behaviour then gets Start in RunStarts and joins the started list that the per-frame
 * callbacks walk. Destruction marks objects first and frees them later, at the end of the frame or
 * after a destroy already in progress. Callbacks may add and destroy objects at nearly any point,
 * so lists are walked by index or swapped out first, and references are checked again after each
 * callback.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <exception>
#include <map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Timers.h"

namespace Engine {
namespace {
// Rounds of OnDisable and OnDestroy for children that those callbacks add to an object being destroyed.
constexpr int MAX_DESTROY_ROUNDS = 8;

struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
};
// The deadline is in game time, so it does not come nearer while the time scale is 0. An object
// destroyed earlier by other means leaves an empty reference, which is dropped when due.
struct DelayedDestroy {
    Ref<Object> object;
    double due;
};
struct State {
    bool initialized = false;
    std::vector<Behaviour*> started;  // per-frame callbacks, by (order, sequence); null = gone
    // Set when the list has gaps or unsorted additions; indexes must be rewritten after it is
    // compacted.
    bool startedDirty = false;
    std::vector<Ref<Behaviour>> pendingStart;
    std::vector<Ref<Component>> awakeQueue;
    // Nesting depth of construction batches; components added while it is above 0 wait in
    // awakeQueue.
    int construction = 0;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<DelayedDestroy> delayed;
    int destroying = 0;                       // depth of DestroyNow calls in progress
    std::vector<Ref<Object>> nestedDestroys;  // immediate destroys asked for by their callbacks
    std::vector<Hook> hooks;
    int nextHookId = 1;
    uint64_t sequence = 0;
    // Scaled time not yet used up by fixed steps, carried over to the next frame.
    double fixedAccumulator = 0;
    std::vector<Subscription> appSubscriptions;
};
State& S() {
    static State s;
    return s;
}

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input:
            return "input";
        case FramePhase::Physics:
            return "physics";
        case FramePhase::Timers:
            return "timers";
        case FramePhase::EndOfFrame:
            return "end-of-frame";
    }
    return "frame";
}

// The copy also means that a hook removed by an earlier one of the same phase still runs this
// time, and one added here first runs the next time.
void RunHooks(FramePhase phase) {
    // Hooks may be added or removed by hooks: run a copy.
    std::vector<Hook> hooks;
    for (auto& h : S().hooks)
        if (h.phase == phase) hooks.push_back(h);
    for (auto& h : hooks) Guard::Call("Frame hook", PhaseName(phase), h.fn);
}

// Names the started behaviour at `index` when a callback of it failed; it may have destroyed itself.
struct StartedName {
    size_t index;
    const Behaviour* behaviour;
    // Compares the pointer with the list slot before using it, because BehaviourGone empties the
    // slot of a behaviour that is gone. This relies on the list not being compacted during the
    // walk.
    std::string operator()() const {
        auto& started = S().started;
        return index < started.size() && started[index] == behaviour ? behaviour->Name()
                                                                     : std::string("a destroyed object");
    }
};

// Gaps go first because the comparison reads both behaviours. Equal orders keep their place: with
// orders 0 and 10 in the list, a new 0 lands between them. Callers must rewrite _listIndex
// afterwards and must not be walking the list.
void CompactStarted() {
    auto& s = S();
    if (!s.startedDirty) return;
    std::erase(s.started, nullptr);
    std::stable_sort(s.started.begin(), s.started.end(), [](Behaviour* a, Behaviour* b) {
        int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
        return oa != ob ? oa < ob : false;
    });
    s.startedDirty = false;
}

// Lists an object ahead of its children, so parents get their callbacks first.
void Collect(GameObject& go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&go);
    for (Transform* c : go.GetTransform().Children()) Collect(c->GetGameObject(), out);
}
}  // namespace

void Runtime::Initialize() {
    auto& s = S();
    if (s.initialized) return;
    // Set before the rest, so a repeated call made during the set-up returns at once.
    s.initialized = true;
    Time::Reset();
    SceneManager::Initialize();
    s.appSubscriptions.push_back(Application::FocusChanged().Subscribe([](bool f) { BroadcastFocus(f); }));
    s.appSubscriptions.push_back(Application::PauseChanged().Subscribe([](bool p) { BroadcastPause(p); }));
    s.appSubscriptions.push_back(Application::Quitting().Subscribe([] { BroadcastQuit(); }));
}

void Runtime::Shutdown() {
    auto& s = S();
    if (!s.initialized) return;
    Detail::RoutineScheduler::Get().CancelAll();
    SceneManager::Shutdown();
    // A second time, for routines and task waits that callbacks started while the scenes were shut
    // down.
    Detail::RoutineScheduler::Get().CancelAll();
    Timers::Clear();
    MainThreadQueue::Clear();
    s.started.clear();
    s.pendingStart.clear();
    s.awakeQueue.clear();
    s.destroyQueue.clear();
    s.delayed.clear();
    s.nestedDestroys.clear();
    // Hooks are not part of this clean-up: they stay registered and run again after the next
    // Initialize.
    s.appSubscriptions.clear();
    s.fixedAccumulator = 0;
    s.construction = 0;
    s.initialized = false;
}

bool Runtime::IsInitialized() {
    return S().initialized;
}

int Runtime::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    auto& s = S();
    int id = s.nextHookId++;
    Hook h{id, phase, order, std::move(hook)};
    // upper_bound places the hook behind those of equal order, so equals run in the order they
    // were added. RunHooks depends on this sorting.
    auto at = std::upper_bound(s.hooks.begin(), s.hooks.end(), h,
                               [](const Hook& a, const Hook& b) { return a.order < b.order; });
    s.hooks.insert(at, std::move(h));
    return id;
}

void Runtime::RemoveHook(int id) {
    std::erase_if(S().hooks, [id](const Hook& h) { return h.id == id; });
}

void Runtime::BeginConstruction() {
    ++S().construction;
}

void Runtime::EndConstruction() {
    auto& s = S();
    // Only the outermost end wakes the batch: with two open batches the first call merely lowers
    // the count to 1. An end without a begin is ignored.
    if (s.construction == 0 || --s.construction > 0) return;
    // Wake what the batch added, object by object in the order of addition.
    while (!s.awakeQueue.empty()) {
        std::vector<Ref<Component>> batch;
        // Swapped out because Awake can run further batches, which append to the queue and may
        // empty it themselves.
        batch.swap(s.awakeQueue);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            GameObject& go = c->GetGameObject();
            if (!go.ActiveInHierarchy()) continue;  // wakes when activated
            if (!c->_awoken) {
                c->_awoken = true;
                c->InternalAwake();
                if (!ref.Get()) continue;  // Awake destroyed it
            }
            // Asked again, since Awake may have deactivated the object. Each component is awoken
            // and activated before the next one is looked at.
            if (c->GetGameObject().ActiveInHierarchy()) c->InternalActivate();
        }
    }
}

bool Runtime::InConstruction() {
    return S().construction > 0;
}

void Runtime::ComponentAdded(Component& c) {
    auto& s = S();
    // Numbered even inside a batch, so behaviours of equal execution order that start together do
    // so in the order they were added.
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->_sequence = ++s.sequence;
    if (s.construction > 0) {
        s.awakeQueue.emplace_back(&c);
        return;
    }
    GameObject& go = c.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    // Set before the callback, so an activation triggered by Awake does not awake the component a
    // second time.
    c._awoken = true;
    Ref<Component> self(&c);
    c.InternalAwake();
    if (self && c.GetGameObject().ActiveInHierarchy()) c.InternalActivate();
}

// A behaviour is queued and started once in its life. The queued flag stays set while RunStarts
// holds back a disabled one, so enabling it again adds no second entry.
void Runtime::QueueStart(Behaviour& b) {
    if (b._startQueued || b._started) return;
    b._startQueued = true;
    S().pendingStart.emplace_back(&b);
}

void Runtime::BehaviourGone(Behaviour& b) {
    auto& s = S();
    if (b._listIndex >= 0 && b._listIndex < int(s.started.size()) && s.started[size_t(b._listIndex)] == &b) {
        // The slot is emptied and not erased, because a frame loop may be walking the list and its
        // indexes must hold. The pointer check above guards against an outdated index.
        s.started[size_t(b._listIndex)] = nullptr;
        s.startedDirty = true;
    }
    b._listIndex = -1;
    b._live = false;
}

void Runtime::RunStarts() {
    auto& s = S();
    if (s.pendingStart.empty()) return;
    std::vector<Ref<Behaviour>> batch;
    // Behaviours queued by a Start callback go into the fresh list and wait for the next
    // RunStarts.
    batch.swap(s.pendingStart);
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        Behaviour* x = a.Get();
        Behaviour* y = b.Get();
        if (!x || !y) return false;
        if (x->ExecutionOrder() != y->ExecutionOrder()) return x->ExecutionOrder() < y->ExecutionOrder();
        return x->_sequence < y->_sequence;
    });
    std::vector<Ref<Behaviour>> keep;
    for (auto& ref : batch) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        if (!b->IsActiveAndEnabled()) {
            keep.push_back(ref);  // starts when enabled again
            continue;
        }
        b->_startQueued = false;
        // Set before the call, so a Start that fails is not repeated; the behaviour still joins
        // the started list.
        b->_started = true;
        Guard::Call(
            "Start", [&ref] { return ref ? ref->Name() : std::string("a destroyed object"); },
            [b] { b->Start(); });
        // Start may have destroyed its own behaviour, and b would then dangle.
        if (!ref.Get()) continue;
        s.started.push_back(b);
        s.startedDirty = true;
    }
    for (auto& k : keep) s.pendingStart.push_back(k);
    if (s.startedDirty) {
        CompactStarted();
        // BehaviourGone finds a slot through this index, so it must match the list after each
        // sort.
        for (size_t i = 0; i < s.started.size(); ++i) s.started[i]->_listIndex = int(i);
    }
}

void Runtime::MarkSubtree(const std::vector<Ref<GameObject>>& subtree) {
    for (auto& ref : subtree)
        if (GameObject* g = ref.Get()) {
            g->_life->destroyPending = true;
            for (auto& c : g->_components) c->_life->destroyPending = true;
        }
}

void Runtime::Enqueue(Object* o, float delay) {
    auto& s = S();
    if (delay > 0) {
        // A delayed destroy does not mark the object as pending; that happens once it is due. At
        // game time 10 with a delay of 2 the deadline is 12.
        s.delayed.push_back(DelayedDestroy{Ref<Object>(o), Time::GameTimeAsDouble() + delay});
        return;
    }
    if (o->IsDestroyPending()) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        std::vector<Ref<GameObject>> subtree;
        Collect(*go, subtree);
        // Marking the whole subtree makes a later destroy of one of its children in the same frame
        // return early above, as the child goes with its parent.
        MarkSubtree(subtree);
    } else {
        o->_life->destroyPending = true;
    }
    s.destroyQueue.emplace_back(o);
}

void Runtime::DestroyNow(Object* o) {
    auto& s = S();
    if (s.destroying > 0) {
        // Asked for by a callback of a destroy in progress: it runs right after that one,
        // so the loop in progress never meets a freed object.
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            std::vector<Ref<GameObject>> subtree;
            Collect(*go, subtree);
            // Marked right away although the destroy itself has to wait, so the callbacks still to
            // run see the objects as pending. A transform is left unmarked because DestroyOne
            // refuses it.
            MarkSubtree(subtree);
        } else if (!dynamic_cast<Transform*>(o)) {
            o->_life->destroyPending = true;
        }
        s.nestedDestroys.emplace_back(o);
        return;
    }
    ++s.destroying;
    DestroyOne(o);
    while (!s.nestedDestroys.empty()) {
        // Copied before the erase, as callbacks of the next destroy can append to this vector. An
        // object already gone with its parent gives null and is skipped.
        Ref<Object> next = s.nestedDestroys.front();
        s.nestedDestroys.erase(s.nestedDestroys.begin());
        if (Object* n = next.Get()) DestroyOne(n);
    }
    --s.destroying;
}

void Runtime::DestroyOne(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        Ref<GameObject> root(go);
        std::vector<Ref<GameObject>> subtree;
        Collect(*go, subtree);
        MarkSubtree(subtree);
        // OnDisable for everything live, then OnDestroy, then the objects go. Callbacks may
        // add components or children: walk by index and collect again until nothing is new.
        std::vector<Ref<GameObject>> done;
        // Say OnDestroy of a lone object adds a child: round 0 handles the object, round 1 the
        // child, and round 2 finds nothing new. Rounds 0 to 7 run callbacks at most.
        for (int round = 0; !subtree.empty(); ++round) {
            if (round == MAX_DESTROY_ROUNDS) {  // callbacks that keep adding children: the rest goes silently
                done.insert(done.end(), subtree.begin(), subtree.end());
                break;
            }
            for (auto& ref : subtree) {
                GameObject* g = ref.Get();
                if (!g || !g->_activeInHierarchy) continue;
                // The size is read anew at each step, so a component added by a callback is
                // reached too.
                for (size_t i = 0; i < g->_components.size(); ++i) g->_components[i]->InternalDeactivate();
            }
            for (auto& ref : subtree) {
                GameObject* g = ref.Get();
                if (!g) continue;
                // Cleared ahead of the destroy callbacks: a component they add then belongs to an
                // inactive object, and ComponentAdded does not awake it.
                g->_activeInHierarchy = false;
                for (size_t i = 0; i < g->_components.size(); ++i) g->_components[i]->InternalDestroy();
            }
            done.insert(done.end(), subtree.begin(), subtree.end());
            std::vector<Ref<GameObject>> again;
            Collect(*go, again);
            subtree.clear();
            for (auto& ref : again)
                if (std::find(done.begin(), done.end(), ref) == done.end()) subtree.push_back(ref);
            MarkSubtree(subtree);
        }
        // Unlinked while both ends still exist, so the parent keeps no pointer to a freed
        // transform.
        if (Transform* parent = go->GetTransform().Parent()) parent->RemoveChild(&go->GetTransform());
        go->GetTransform()._parent = nullptr;
        Scene* scene = go->GetScene();
        std::vector<std::unique_ptr<GameObject>> doomed;
        for (auto& ref : done) {
            GameObject* g = ref.Get();
            if (!g) continue;
            Scene* sc = g->GetScene() ? g->GetScene() : scene;
            if (!sc) continue;
            auto it = std::find_if(sc->_objects.begin(), sc->_objects.end(),
                                   [g](const std::unique_ptr<GameObject>& p) { return p.get() == g; });
            if (it != sc->_objects.end()) {
                // Ownership moves out of the scene first and the objects are freed together below,
                // so no destructor runs while a scene list is being changed.
                doomed.push_back(std::move(*it));
                sc->_objects.erase(it);
            }
        }
        doomed.clear();
        return;
    }
    auto* c = dynamic_cast<Component*>(o);
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Errorf("The transform of {} cannot be destroyed on its own", c->Name());
        // Takes back the mark that Enqueue set, otherwise the transform would count as pending for
        // good.
        c->_life->destroyPending = false;
        return;
    }
    c->_life->destroyPending = true;
    GameObject& go = c->GetGameObject();
    if (go.ActiveInHierarchy()) c->InternalDeactivate();
    c->InternalDestroy();
    auto& comps = go._components;
    // Searched only after the callbacks, which may have added components and moved the vector's
    // storage.
    auto it = std::find_if(comps.begin(), comps.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != comps.end()) {
        // Held here so that the destructor runs at the end of this block, when the vector no
        // longer lists the component.
        std::unique_ptr<Component> owned = std::move(*it);
        comps.erase(it);
    }
}

void Runtime::DestroyDeferred() {
    auto& s = S();
    double now = Time::GameTimeAsDouble();
    for (size_t i = 0; i < s.delayed.size();) {
        if (s.delayed[i].due <= now) {
            Ref<Object> due = s.delayed[i].object;
            // The next entry moves into place i, so i does not advance in this branch.
            s.delayed.erase(s.delayed.begin() + long(i));
            if (Object* o = due.Get()) Enqueue(o, 0);
        } else {
            ++i;
        }
    }
    // Destroys requested by the callbacks land in the emptied queue and are handled in the same
    // frame, until none is left.
    while (!s.destroyQueue.empty()) {
        auto batch = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& ref : batch)
            if (Object* o = ref.Get()) DestroyNow(o);
    }
}

void Runtime::Frame(float unscaledDelta) {
    auto& s = S();
    if (!s.initialized) Initialize();
    auto& t = Time::Mutable();
    auto& sched = Detail::RoutineScheduler::Get();
    if (unscaledDelta < 0) unscaledDelta = 0;
    t.frameCount += 1;
    t.unscaledDelta = unscaledDelta;
    t.unscaledTime += unscaledDelta;
    // Only the scaled delta is capped; unscaled time gets the full amount. With a maxDelta of 0.1
    // and a scale of 0.5, a frame of 1 s gives a delta of 0.05.
    t.delta = std::min(unscaledDelta, t.maxDelta) * t.timeScale;

    // 1. Input, then work posted from other threads.
    RunHooks(FramePhase::Input);
    MainThreadQueue::Drain();

    // 2. Fixed steps.
    s.fixedAccumulator += t.delta;
    // 0.05 s at a step of 0.02 runs two steps and keeps 0.01. The small tolerance lets a sum that
    // rounding left just below a full step still count, and a step of 0 or less would otherwise
    // loop forever.
    while (s.fixedAccumulator + 1e-9 >= t.fixedDelta && t.fixedDelta > 0) {
        s.fixedAccumulator -= t.fixedDelta;
        t.inFixed = true;
        t.fixedTime += t.fixedDelta;
        RunStarts();
        t.inFixed = true;
        for (size_t i = 0; i < s.started.size(); ++i) {
            Behaviour* b = s.started[i];
            if (b && b->_live) Guard::Call("FixedUpdate", StartedName{i, b}, [b] { b->FixedUpdate(); });
        }
        RunHooks(FramePhase::Physics);
        sched.Run(Detail::ResumePoint::FixedStep);
        Timers::RunFixedStep();
        t.inFixed = false;
    }
    t.inFixed = false;
    // Derived from the fixed clock plus the remainder, so both clocks stay together: 0.04 fixed
    // and 0.01 left give 0.05. During the steps above, time still has its value from the last
    // frame.
    t.time = t.fixedTime + s.fixedAccumulator;

    // 3. Update.
    RunStarts();
    for (size_t i = 0; i < s.started.size(); ++i) {
        Behaviour* b = s.started[i];
        // Slots emptied during this walk are null, and a behaviour that is not live is passed
        // over.
        if (b && b->_live) Guard::Call("Update", StartedName{i, b}, [b] { b->Update(); });
    }
    // 4. Routines and tasks.
    sched.Run(Detail::ResumePoint::Frame);
    // 5. Timers and tweens.
    Timers::RunFrame();
    RunHooks(FramePhase::Timers);
    // 6. LateUpdate.
    for (size_t i = 0; i < s.started.size(); ++i) {
        Behaviour* b = s.started[i];
        if (b && b->_live) Guard::Call("LateUpdate", StartedName{i, b}, [b] { b->LateUpdate(); });
    }
    // 7. End of frame.
    sched.Run(Detail::ResumePoint::EndOfFrame);
    RunHooks(FramePhase::EndOfFrame);
    // 8. Deferred destruction.
    DestroyDeferred();
    // Done once the frame's walks are over and objects are freed, when moving entries no longer
    // disturbs a loop.
    if (s.startedDirty) {
        CompactStarted();
        for (size_t i = 0; i < s.started.size(); ++i) s.started[i]->_listIndex = int(i);
    }
    // 9. Scene loads.
    SceneManager::ProcessPending();
}

// Reaches started behaviours only; one whose Start is still pending does not hear of the change.
void Runtime::BroadcastFocus(bool focus) {
    auto& started = S().started;
    for (size_t i = 0; i < started.size(); ++i)
        if (Behaviour* b = started[i]; b && b->_live)
            Guard::Call("OnApplicationFocus", StartedName{i, b}, [&] { b->OnApplicationFocus(focus); });
}
void Runtime::BroadcastPause(bool pause) {
    auto& started = S().started;
    for (size_t i = 0; i < started.size(); ++i)
        if (Behaviour* b = started[i]; b && b->_live)
            Guard::Call("OnApplicationPause", StartedName{i, b}, [&] { b->OnApplicationPause(pause); });
}
void Runtime::BroadcastQuit() {
    auto& started = S().started;
    for (size_t i = 0; i < started.size(); ++i)
        if (Behaviour* b = started[i]; b && b->_live)
            Guard::Call("OnApplicationQuit", StartedName{i, b}, [b] { b->OnApplicationQuit(); });
}

// Leaves out emptied slots and behaviours still waiting for Start.
int Runtime::LiveBehaviourCount() {
    int n = 0;
    for (auto* b : S().started) n += (b && b->_live) ? 1 : 0;
    return n;
}

}  // namespace Engine
