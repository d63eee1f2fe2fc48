#pragma once
// One place of the gym that holds at most one guest: a training machine, a
// spot in front of the water machine, or the wait spot of guests holding a
// bottle. The gym model routes its guests between them.
#include <memory>

#include "engine/math/Vector3.h"
#include "gym/ControllerGuest.h"

class Facility {
public:
    Facility() = default;
    explicit Facility(Engine::Vector3 position) : trainingPosition(position) {}
    virtual ~Facility() = default;

    // Holds no guest.
    virtual bool IsEmpty() const { return !guest; }
    // Lets the guest go; `isFX` matters only to a machine (the effect of its payment).
    virtual void ClearGuest(bool isFX) {
        (void)isFX;
        guest = nullptr;
    }

    Engine::Vector3 GetPosition() const { return trainingPosition; }
    void SetPosition(Engine::Vector3 position) { trainingPosition = position; }
    const std::shared_ptr<ControllerGuest>& GetGuest() const { return guest; }
    void SetGuest(std::shared_ptr<ControllerGuest> value) { guest = std::move(value); }

protected:
    std::shared_ptr<ControllerGuest> guest;
    Engine::Vector3 trainingPosition;
};
