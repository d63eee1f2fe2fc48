#pragma once
// The one wait spot of a guest holding a bottle while no machine is free.
#include "gym/Facility.h"

class WaterMachineWaitingQueue : public Facility {
public:
    using Facility::ClearGuest;
    using Facility::Facility;
    // Lets the guest go only if it is `currentGuest`.
    void ClearGuest(const ControllerGuest* currentGuest) {
        if (currentGuest && guest.get() == currentGuest) guest = nullptr;
    }
};
