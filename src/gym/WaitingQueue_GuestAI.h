#pragma once
// One guest in the waiting queue: the guest, the seat or spot last given to
// it, and whether it is still walking to the queue's entrance.
#include <memory>

#include "engine/math/Vector3.h"
#include "gym/ControllerGuest.h"
#include "gym/QueueInfo.h"

class WaitingQueue;

// Owned by a shared pointer in its queue's lists: the walks it starts hold it weakly.
class WaitingQueue_GuestAI : public std::enable_shared_from_this<WaitingQueue_GuestAI> {
public:
    enum class State { GoingToEntrancePosition = 0, WaitingInMiddleOfQueue = 1 };

    WaitingQueue_GuestAI(WaitingQueue& queue, std::shared_ptr<ControllerGuest> guest,
                         Engine::Vector3 entrance)
        : _waitingQueue(&queue), _guest(std::move(guest)), _position(entrance) {}

    // Sends the guest to the entrance; on arrival it is waiting and asks the queue for a seat.
    void GoToEntrance();
    bool IsWaitingInMiddleOfQueue() const { return _state == State::WaitingInMiddleOfQueue; }
    State GetState() const { return _state; }
    // Takes the seat: goes straight on when a water-machine spot is free,
    // otherwise walks to the seat and glides into its final pose.
    void SetQueuePosition(QueueInfo seat);
    // Records the spot and tells the queue (OnGuestRelocatePositionForWater).
    void SetQueueBottlePosition(Engine::Vector3 position);
    // Tells the queue the water queue has been moved up.
    void SetQueueBottlePositionEnd();
    // Tells the queue the guest is ready to go on to the water machine (a development operation).
    void RelocateForBottle();
    const std::shared_ptr<ControllerGuest>& GetGuest() const { return _guest; }
    Engine::Vector3 GetGuestPosition() const { return _position; }

private:
    WaitingQueue* _waitingQueue;
    std::shared_ptr<ControllerGuest> _guest;
    Engine::Vector3 _position;
    State _state = State::GoingToEntrancePosition;
};
