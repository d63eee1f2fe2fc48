#pragma once
// A handle to a tween (or a sequence). Handles are cheap to copy; once the
// tween has ended (completed, killed, or its target destroyed) every call on
// a handle is harmless and IsActive() is false. Settings return the handle so
// they chain: Tweens::Move(t, p, 1).SetEase(Ease::OutBack).OnComplete(f).
#include <functional>
#include <memory>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenCore> core) : _core(std::move(core)) {}

    // Not completed, not killed, target alive.
    bool IsActive() const { return _core && _core->active && !_core->Orphaned(); }
    bool IsPlaying() const { return IsActive() && !_core->paused && _core->position >= _core->delay; }
    bool IsComplete() const { return _core && _core->completed; }
    explicit operator bool() const { return IsActive(); }

    // Default ease OutQuad (sequences: Linear). A curve is evaluated over 0..1.
    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);
    // Delay and loops are fixed once the tween has started to play.
    Tween& SetDelay(float seconds);
    // -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time (not slowed or stopped by the time scale).
    Tween& SetUnscaledTime(bool unscaled = true);
    Tween& SetId(std::string id);
    // Binds the tween's lifetime (and kill-by-target) to another object.
    Tween& SetTarget(const Object* target);
    // The end value is taken relative to the start value (value tweens only, set before it starts).
    Tween& SetRelative(bool relative = true);
    Tween& OnStart(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);

    void Pause();
    void Play();
    // Stops the tween where it is; with complete it first jumps to the end and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end and completes (an endless tween ends its current loop).
    void Complete();

    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return _core ? _core->position : 0.0f; }
    float Delay() const { return _core ? _core->delay : 0.0f; }
    int CompletedLoops() const { return _core ? _core->completedLoops : 0; }
    std::string Id() const { return _core ? _core->id : std::string(); }

    const std::shared_ptr<Detail::TweenCore>& Core() const { return _core; }

protected:
    std::shared_ptr<Detail::TweenCore> _core;
};

}  // namespace Engine
