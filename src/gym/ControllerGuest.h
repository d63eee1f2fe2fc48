#pragma once
// Drives one guest of the gym. So far it holds its guest and what the queue
// asks of it; the walks, animations and the training come with the guests'
// own behaviour.
#include <string>

#include "engine/scene/Ref.h"
#include "gym/Guest.h"

class ControllerGuest {
public:
    explicit ControllerGuest(Guest& guest) : _guest(&guest) {}

    // Null once the guest's object is destroyed.
    Guest* GetGuest() const { return _guest.Get(); }
    // The guest object's name ("" once it is destroyed).
    std::string GetName() const;
    bool IsTakeAwayBottle() const { return _isBottle; }
    bool IsTakeWakeBottle() const { return _isWait; }

private:
    Engine::Ref<Guest> _guest;
    bool _isBottle = false;
    bool _isWait = false;
};
