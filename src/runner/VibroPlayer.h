#pragma once
// The character's haptic cues. So far its interface; the patterns come with
// the character's animation and effects.
#include "engine/scene/Behaviour.h"

class VibroPlayer : public Engine::Behaviour {
public:
    void PlayVibrationFinish() { ++_finishCount; }
    int FinishCount() const { return _finishCount; }

private:
    int _finishCount = 0;
};
