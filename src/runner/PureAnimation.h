#pragma once
// A fixed-step progress player bound to a scene component (its context): Play
// runs a per-physics-step updater named "PureFixedUpdate" that advances the
// elapsed time by the fixed step x the speed and stores body(elapsed /
// duration) as LastChanges, until the progress has reached 1 (so the body is
// called last, once, with 1 or slightly above). A duration of 0 or less, or one
// that is not finite, gives one call with progress 1.
//
// Stop ends this object's play only: another character's pure animation (a
// finish enemy's and the player's flight) goes on. The updater also ends with
// this object.
#include <functional>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "runner/TransformChanges.h"

namespace Jolvek::Utils {
class FunctionFixedUpdater;
}

class PureAnimation {
public:
    static constexpr const char* UPDATER_NAME = "PureFixedUpdate";
    static constexpr float SPEED_EASE_SECONDS = 0.5f;

    using Body = std::function<TransformChanges(float progress)>;

    explicit PureAnimation(Engine::Behaviour* context);
    PureAnimation(const PureAnimation&) = delete;
    PureAnimation& operator=(const PureAnimation&) = delete;
    ~PureAnimation();

    // Replaces a running play of this object; the new one starts at progress 0.
    void Play(float duration, Body body);
    void Stop();
    // Eases the speed to `speed` over 0.5 s (a routine of the context).
    void SetSpeedPure(float speed);

    float SpeedPure() const { return _shared->speed; }
    const TransformChanges& LastChanges() const { return _shared->last; }
    bool IsPlaying() const;

private:
    struct Shared {
        float speed = 1.0f;
        TransformChanges last;
    };
    static Engine::Routine EaseSpeed(std::shared_ptr<Shared> shared, float target);

    Engine::Ref<Engine::Behaviour> _context;
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
    std::weak_ptr<Jolvek::Utils::FunctionFixedUpdater> _lastAnimation;
};
