#pragma once
// The dollars lying on the gym's floor. So far a marker the gym manager hands
// on; the money drops and their collection come with the storage itself.
#include "engine/scene/Behaviour.h"

class BunchOfMoneyStorage : public Engine::Behaviour {};
