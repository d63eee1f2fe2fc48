#pragma once
// On a rig root: the beam-fall clips' animation events Fall and Rotate (the
// rig's animator delivers them to this receiver), raised as FallTriggered and
// RotateTriggered.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Event.h"

class BeamFallEvents : public Engine::AnimationEventReceiver {
public:
    Engine::Event<> FallTriggered;
    Engine::Event<> RotateTriggered;

    BeamFallEvents() {
        Register("Fall", [this] { Fall(); });
        Register("Rotate", [this] { Rotate(); });
    }

    void Fall() { FallTriggered.Invoke(); }
    void Rotate() { RotateTriggered.Invoke(); }
};
