#pragma once
// The state of one tween or sequence, shared by its handles and the tween
// manager. Engine-internal: game code holds Engine::Tween / Engine::Sequence.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Engine::Detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;
    bool unscaled = false;
    bool paused = false;
    std::string id;

    // Lifetime: bound to a target object, or (without one) to the scene that was
    // active when the tween was made.
    std::weak_ptr<LifeToken> life;
    const Object* target = nullptr;
    int sceneHandle = -1;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    float position = 0.0f;  // seconds since the tween began, delay included
    bool started = false;
    bool active = true;  // not killed
    bool completed = false;
    int completedLoops = 0;
    int appliedLoop = -1;  // the loop values were last set for
    bool inSequence = false;

    // True when the target (or the bound scene) is gone: the tween ends quietly.
    bool Orphaned() const;
    // Delay plus every loop; infinite for endless loops.
    float FullDuration() const;
    // Moves to `to` seconds since the tween began and fires the callbacks that the move
    // passes. A standalone tween is killed when it completes; one inside a sequence
    // stays, so that the sequence can play it again.
    void Goto(float to);
    // Plays to the end at once (an endless tween ends its current loop) and completes.
    void Complete();
    // Stops the tween; with complete it first plays to the end.
    void Kill(bool complete);
    // Ends without any callback (the target went away).
    void EndQuietly() { active = false; }

protected:
    // Capture start values (first time the tween plays after its delay).
    virtual void Startup() {}
    // Set the values for eased progress of loop `loop` (0-based).
    virtual void Apply(float eased, int loop) = 0;

private:
    static void Call(const std::function<void()>& f);
};

}  // namespace Engine::Detail
