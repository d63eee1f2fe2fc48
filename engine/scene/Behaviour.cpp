#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Runtime.h"

namespace Engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_awoken || Runtime::InConstruction()) return;
    if (enabled) {
        if (GetGameObject().ActiveInHierarchy() && !_live) {
            _live = true;
            OnEnable();
            if (!_started) Runtime::QueueStart(*this);
        }
    } else if (_live) {
        _live = false;
        OnDisable();
    }
}

void Behaviour::InternalAwake() {
    Awake();
}

void Behaviour::InternalActivate() {
    if (!_enabled || _live) return;
    _live = true;
    OnEnable();
    if (!_started) Runtime::QueueStart(*this);
}

void Behaviour::InternalDeactivate() {
    Detail::RoutineScheduler::Get().StopOwnedBy(this);
    if (!_live) return;
    _live = false;
    OnDisable();
}

void Behaviour::InternalDestroy() {
    Detail::RoutineScheduler::Get().StopOwnedBy(this);
    if (_awoken) OnDestroy();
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
