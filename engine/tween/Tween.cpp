/*
 * Writes a handle's settings straight into the shared TweenCore, so all copies of the handle see
 * them, and forwards Kill and Complete to it. An empty handle ignores every call. Delay, loops and
 * relative mode are accepted only before the tween starts, because Goto works out its loop and
 * progress from them; the other settings can change while it plays.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/ValueTweenCore.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    if (_core) {
        _core->ease = ease;
        // A curve takes precedence over the ease when the core evaluates progress, so it has to go
        // for the new ease to show.
        _core->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (_core) _core->curve = curve;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Written so that NaN becomes 0 as well as negative values.
    if (_core && !_core->started) _core->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core && !_core->started) {
        // Any negative count becomes -1 for endless and 0 becomes one loop: -5 gives -1, 0 gives
        // 1, 3 stays 3.
        _core->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (_core) _core->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (_core) _core->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (_core) {
        _core->target = target;
        _core->life = target ? target->Life() : std::weak_ptr<LifeToken>();
        // The tween now follows the object instead of the scene it was made in. A null target
        // leaves the scene handle as it is.
        if (target) _core->sceneHandle = -1;
    }
    return *this;
}

namespace {
// Succeeds only if the core tweens exactly the type T, which lets the caller try one type after
// another.
template <class T>
bool TrySetRelative(Detail::TweenCore* core, bool relative) {
    if (auto* v = dynamic_cast<Detail::ValueTweenCore<T>*>(core)) {
        v->relative = relative;
        return true;
    }
    return false;
}
}  // namespace

Tween& Tween::SetRelative(bool relative) {
    if (_core && !_core->started) {
        Detail::TweenCore* c = _core.get();
        // The || chain stops at the first type that fits. A sequence fits none and is left
        // unchanged.
        TrySetRelative<float>(c, relative) || TrySetRelative<Vector2>(c, relative) ||
            TrySetRelative<Vector3>(c, relative) || TrySetRelative<Vector4>(c, relative) ||
            TrySetRelative<Color>(c, relative) || TrySetRelative<Quaternion>(c, relative);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> f) {
    if (_core) _core->onStart = std::move(f);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    if (_core) _core->onUpdate = std::move(f);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    if (_core) _core->onStepComplete = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    if (_core) _core->onComplete = std::move(f);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
    if (_core) _core->onKill = std::move(f);
    return *this;
}

void Tween::Pause() {
    if (_core) _core->paused = true;
}

void Tween::Play() {
    if (_core) _core->paused = false;
}

void Tween::Kill(bool complete) {
    if (!_core) return;
    // Checked first because completing would call setters and callbacks that may use the destroyed
    // target.
    if (_core->Orphaned()) {
        _core->EndQuietly();
        return;
    }
    _core->Kill(complete);
}

void Tween::Complete() {
    if (!_core) return;
    if (_core->Orphaned()) {
        _core->EndQuietly();
        return;
    }
    _core->Complete();
}

float Tween::Duration(bool includeLoops) const {
    if (!_core) return 0.0f;
    // FullDuration includes the delay, so it is taken off again: two loops of 1.5 seconds after a
    // delay of 1 give 4 - 1 = 3. Endless tweens give infinity.
    return includeLoops ? _core->FullDuration() - _core->delay : _core->duration;
}

}  // namespace Engine
