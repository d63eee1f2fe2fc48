#pragma once
// The head of the water queue has been moved up and may be sent on.
class WaitingQueue_GuestAI;

struct GuestArrivedAtQueueForWaterArgs {
    WaitingQueue_GuestAI* guestWaiting = nullptr;
};
