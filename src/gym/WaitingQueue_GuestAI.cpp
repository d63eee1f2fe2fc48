/*
 * Carries out one guest's walks and reports each arrival to the queue, which decides on seats and
 * raises the events.
 */
#include "gym/WaitingQueue_GuestAI.h"

#include "gym/WaitingQueue.h"

void WaitingQueue_GuestAI::GoToEntrance() {
    _guest->MoveTo(_position, nullptr, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        // Set before the request, which can raise the front event at once; moves up the queue skip
        // guests still marked as walking.
        self->_state = State::WaitingInMiddleOfQueue;
        self->_waitingQueue->GuestRequestSetQueuePosition(*self);
    });
}

void WaitingQueue_GuestAI::SetQueuePosition(QueueInfo seat) {
    const Engine::Transform* place = seat.transformQueue.Get();
    // Recorded even when the guest does not walk there, so the queue's search for a free seat sees
    // it as taken.
    if (place) _position = place->Position();
    if (_waitingQueue->IsGuestFirst(*this)) {
        _waitingQueue->GuestArrivedAtQueueBottlePosition(*this);
        return;
    }
    _guest->MoveTo(_position, seat.transformQueueEnd.Get(), [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->_waitingQueue->GuestArrivedAtQueueBottlePosition(*self);
    });
}

void WaitingQueue_GuestAI::SetQueueBottlePosition(Engine::Vector3 position) {
    _position = position;
    _waitingQueue->GuestRelocatePositionForWater(*this, position);
}

void WaitingQueue_GuestAI::SetQueueBottlePositionEnd() {
    _waitingQueue->GuestArrivedAtQueuePositionForWater(*this);
}

void WaitingQueue_GuestAI::RelocateForBottle() {
    _waitingQueue->GuestArrivedAtQueueBottlePosition(*this);
}
