/*
 * Moves one tween along its time line and fires its callbacks. Goto does the work: it turns a time
 * into a loop number and a progress, finishes loops that were passed, and hands eased values to
 * the derived class through Apply. Complete is a Goto to the end, and Kill may run Complete first.
 * Callbacks can end the tween at any point, so active is tested again after each one.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Easing.h"

namespace Engine::Detail {
namespace {
// Loops whose end one move finishes one by one (a longer jump skips the rest).
constexpr int MAX_LOOPS_PER_MOVE = 100;
}  // namespace

void TweenCore::Call(const std::function<void()>& f) {
    if (!f) return;
    Guard::Call("A tween callback", "", f);
}

// A target takes precedence over the scene, and one that is marked for destruction already counts
// as gone. With neither set, the tween is never orphaned.
bool TweenCore::Orphaned() const {
    if (target) {
        auto l = life.lock();
        return !l || l->destroyPending;
    }
    if (sceneHandle >= 0) {
        Scene* s = SceneManager::GetSceneByHandle(sceneHandle);
        return !s || !s->IsLoaded();
    }
    return false;
}

float TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * float(loops);
}

void TweenCore::Goto(float to) {
    if (!active) return;
    if (Orphaned()) {
        EndQuietly();
        return;
    }
    position = to;
    if (to < delay) return;
    if (!started) {
        started = true;
        Startup();
        Call(onStart);
        if (!active) return;
    }
    float p = to - delay;
    int loop;
    float t;
    bool done = false;
    int totalLoops = loops < 0 ? -1 : loops < 1 ? 1 : loops;
    // A zero duration has no progress to divide by, so the tween stands at its end at once. An
    // endless one stays there without completing.
    if (duration <= 0.0f) {
        loop = totalLoops < 0 ? 0 : totalLoops - 1;
        t = 1.0f;
        done = totalLoops >= 0;
    } else if (totalLoops >= 0 && p >= duration * float(totalLoops)) {
        loop = totalLoops - 1;
        t = 1.0f;
        done = true;
    } else {
        // Example: delay 1, duration 2, three loops, to = 6. Then p = 5, whole = 2, loop = 2 and t
        // = (5 - 4) / 2 = 0.5.
        double whole = std::floor(double(p) / double(duration));
        // Capped so that a huge position cannot overflow the int.
        loop = int(std::min(whole, double(std::numeric_limits<int>::max() / 2)));
        t = Mathf::Clamp01(float((double(p) - whole * double(duration)) / double(duration)));
    }
    if (inSequence && completed && !done) completed = false;  // a sequence plays it again
    // Finish the loops this move passes, so that what sits at their end is reached.
    auto evaluate = [this](float x) { return curve ? curve->Evaluate(x) : Easing::Evaluate(ease, x); };
    for (int l = appliedLoop < 0 ? loop : appliedLoop; l < loop && l < appliedLoop + MAX_LOOPS_PER_MOVE;
         ++l) {
        // An odd yoyo loop runs backwards and so ends at progress 0.
        Apply(evaluate((loopType == LoopType::Yoyo && l % 2 == 1) ? 0.0f : 1.0f), l);
        if (!active) return;
    }
    appliedLoop = loop;
    if (loop < completedLoops) completedLoops = loop;  // rewound by a sequence
    int passed = done ? totalLoops : loop;
    // Each loop reports its end once, even if one move passes several.
    while (completedLoops < passed) {
        ++completedLoops;
        Call(onStepComplete);
        if (!active) return;
    }
    float local = (loopType == LoopType::Yoyo && loop % 2 == 1) ? 1.0f - t : t;
    Apply(evaluate(local), loop);
    if (!active) return;
    Call(onUpdate);
    if (!active || !done || completed) return;
    // Set before the callback, so a Goto made from inside it does not complete the tween twice.
    completed = true;
    Call(onComplete);
    if (!inSequence && active) {
        active = false;
        Call(onKill);
    }
}

void TweenCore::Complete() {
    if (!active) return;
    // Makes the loop in progress the last one, which gives FullDuration a finite value to go to.
    if (loops < 0) loops = completedLoops + 1;
    Goto(FullDuration());
}

void TweenCore::Kill(bool complete) {
    if (!active) return;
    if (complete) {
        bool wasInSequence = inSequence;
        inSequence = false;  // a killed child completes and ends like a standalone tween
        Complete();
        inSequence = wasInSequence;
        // Completing has normally ended the tween and called onKill already. A child that had
        // completed earlier is still active here and gets its onKill below.
        if (!active) return;
    }
    active = false;
    Call(onKill);
}

}  // namespace Engine::Detail
