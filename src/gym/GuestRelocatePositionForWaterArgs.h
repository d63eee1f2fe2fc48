#pragma once
// A water-queue guest has been given a new spot at the water machine.
#include "engine/math/Vector3.h"

class WaitingQueue_GuestAI;

struct GuestRelocatePositionForWaterArgs {
    WaitingQueue_GuestAI* guestWaiting = nullptr;
    Engine::Vector3 position;
};
