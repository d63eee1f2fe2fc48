#pragma once
// One guest in the waiting queue: the guest, the seat or spot last given to
// it, and whether it is still walking to the queue's entrance.
#include <memory>

#include "engine/math/Vector3.h"
#include "gym/ControllerGuest.h"

class WaitingQueue_GuestAI {
public:
    enum class State { GoingToEntrancePosition = 0, WaitingInMiddleOfQueue = 1 };

    WaitingQueue_GuestAI(std::shared_ptr<ControllerGuest> guest, Engine::Vector3 entrance)
        : _guest(std::move(guest)), _position(entrance) {}

    bool IsWaitingInMiddleOfQueue() const { return _state == State::WaitingInMiddleOfQueue; }
    const std::shared_ptr<ControllerGuest>& GetGuest() const { return _guest; }
    Engine::Vector3 GetGuestPosition() const { return _position; }

private:
    std::shared_ptr<ControllerGuest> _guest;
    Engine::Vector3 _position;
    State _state = State::GoingToEntrancePosition;
};
