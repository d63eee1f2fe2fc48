#pragma once
// The player's character in the gym. Trigger volumes of the gym recognise the
// player by this component on the body that enters them.
#include "engine/scene/Behaviour.h"

class PlayerMetaController : public Engine::Behaviour {};
