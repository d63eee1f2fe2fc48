#pragma once
// The back-and-forth of the duel controls (the gate's arrow, the aiming
// sweeps), one step per frame in real time: the progress runs from 0 to 1
// (direction Right) and back to 0 (Left) without pause, then the sweep starts
// over. Progress and direction live in the owner, so a new sweep resumes where
// and in the direction the last one stopped. The routine belongs to the owner.
#include <functional>

#include "duels/ArrowState.h"
#include "engine/scene/Routine.h"

class DuelSweep {
public:
    struct Target {
        float* timeCor;
        ::ArrowState* arrowState;
        float speed;
        // Shows a progress (clamped to 0..1).
        std::function<void(float)> apply;
        // Called when the sweep starts over (and first).
        std::function<void()> restart;
        // The sweep ends at once when this holds.
        std::function<bool()> stopped;
    };
    static Engine::Routine Run(Target target);
};
