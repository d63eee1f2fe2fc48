#pragma once
// The character's fall off a balance beam. So far only the component the
// character's handler keeps; the fall comes with the beams.
#include "engine/scene/Behaviour.h"

class BeamFall : public Engine::Behaviour {};
