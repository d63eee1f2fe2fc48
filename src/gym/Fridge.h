#pragma once
// The gym's fridge, where the player and the assistant load bottles. So far a
// marker the gym manager hands on; loading comes with the fridge's own behaviour.
#include "engine/scene/Behaviour.h"

class Fridge : public Engine::Behaviour {};
