#pragma once
// The in-world hint over the character for a collected pickup. So far only
// the component the character's handler keeps; the hint comes with the pickups.
#include "engine/scene/Behaviour.h"

class WorldCollectComponent : public Engine::Behaviour {};
