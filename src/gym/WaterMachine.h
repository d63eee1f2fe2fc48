#pragma once
// The gym's water machine, where guests take bottles and the player and the
// assistant bring them. So far a marker the gym manager hands on; its bottle
// store comes with the water machine's own behaviour.
#include "engine/scene/Behaviour.h"

class WaterMachine : public Engine::Behaviour {};
