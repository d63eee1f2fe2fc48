#pragma once
// Plays its one step list every time it is enabled; deactivating the object
// stops the play, and the next enabling starts again from the first step.
#include "effects/SequencePlayer.h"
#include "engine/scene/Behaviour.h"

class BaseSequence : public Engine::Behaviour {
public:
    SequenceList _sequences;

    void OnEnable() override;
    Engine::Routine PlaySequence();
};
