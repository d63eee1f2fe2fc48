/*
 * Moves a behaviour between live and not live, and ends its routines and task scope along with its
 * object. The _live flag pairs OnEnable with OnDisable and is changed before the callback runs, so
 * a nested call already finds the new state. Start is not called here but queued with Runtime
 * after OnEnable.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Runtime.h"

namespace Engine {

Behaviour::~Behaviour() = default;

void Behaviour::Call(const char* callback, void (Behaviour::*fn)()) {
    // The name is read through a Ref, so it can still be asked for after the callback has deleted
    // the behaviour.
    Ref<Behaviour> self(this);
    Guard::Call(
        callback, [self] { return self ? self->Name() : std::string("a destroyed object"); },
        [&] { (this->*fn)(); });
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake or during construction only the flag is stored; InternalActivate reads it
    // later.
    if (!_awoken || Runtime::InConstruction()) return;
    if (enabled) {
        if (GetGameObject().ActiveInHierarchy() && !_live) {
            _live = true;
            Ref<Behaviour> self(this);
            Call("OnEnable", &Behaviour::OnEnable);
            // OnEnable may destroy this behaviour, so self is tested before a member is read.
            if (self && !_started) Runtime::QueueStart(*this);
        }
    } else if (_live) {
        _live = false;
        Call("OnDisable", &Behaviour::OnDisable);
    }
}

CancellationToken Behaviour::TaskScope() const {
    if (IsDestroyPending()) {
        CancellationSource ended;
        ended.Cancel();
        return ended.Token();
    }
    if (!_taskScope) _taskScope.emplace();
    return _taskScope->Token();
}

void Behaviour::EndTaskScope() {
    if (!_taskScope) return;
    _taskScope->Cancel();
    // With the source dropped, a later TaskScope call opens a fresh scope, while tokens already
    // handed out stay cancelled.
    _taskScope.reset();
    Detail::RoutineScheduler::Get().CancelRequested();
}

void Behaviour::InternalAwake() {
    Call("Awake", &Behaviour::Awake);
}

void Behaviour::InternalActivate() {
    if (!_enabled || _live) return;
    _live = true;
    Ref<Behaviour> self(this);
    Call("OnEnable", &Behaviour::OnEnable);
    if (self && !_started) Runtime::QueueStart(*this);
}

void Behaviour::InternalDeactivate() {
    // Done before the _live test, so a disabled behaviour's routines and tasks end too.
    Detail::RoutineScheduler::Get().StopOwnedBy(this);
    EndTaskScope();
    if (!_live) return;
    _live = false;
    Call("OnDisable", &Behaviour::OnDisable);
}

void Behaviour::InternalDestroy() {
    Detail::RoutineScheduler::Get().StopOwnedBy(this);
    EndTaskScope();
    if (_awoken) Call("OnDestroy", &Behaviour::OnDestroy);
    Runtime::BehaviourGone(*this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!GetGameObject().ActiveInHierarchy()) {
        Log::Warningf("A routine cannot start on the inactive object {}", Name());
        return {};
    }
    return RoutineHandle(Detail::RoutineScheduler::Get().Start(std::move(routine), *this));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    handle.Stop();
}
void Behaviour::StopAllCoroutines() {
    Detail::RoutineScheduler::Get().StopOwnedBy(this);
}

}  // namespace Engine
