#pragma once
// On a rig root: the beam-fall clips' animation events Fall and Rotate, raised
// as FallTriggered and RotateTriggered.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

class BeamFallEvents : public Engine::Behaviour {
public:
    Engine::Event<> FallTriggered;
    Engine::Event<> RotateTriggered;

    void Fall() { FallTriggered.Invoke(); }
    void Rotate() { RotateTriggered.Invoke(); }
};
