#pragma once
// One spot in front of the water machine, where a guest waits for its turn at the bottle.
#include "gym/Facility.h"

class WaterMachineQueue : public Facility {
public:
    using Facility::Facility;
};
