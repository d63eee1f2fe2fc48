#pragma once
// The order in which the gym's guests are served: the seat queue (guests
// walking to the entrance or seated), the water queue (guests sent to a spot
// at the water machine) and the bottle holders (guests with a bottle waiting
// for a machine). So far it keeps the three lists and answers whether a guest
// may be added; seating, the water machine and the relocations come with the
// queue's own behaviour. One queue per gym scene, made by the gym manager.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "gym/QueueInfo.h"
#include "gym/WaitingQueue_GuestAI.h"

namespace Engine {
class Scene;
class Transform;
}  // namespace Engine

class WaitingQueue {
public:
    // `entrance` may be null (the origin).
    WaitingQueue(Engine::Scene* scene, std::vector<QueueInfo> seats, std::vector<Engine::Vector3> spots,
                 const Engine::Transform* entrance);

    Engine::Event<> OnGuestAdded;
    Engine::Event<> OnGuestArrivedAtFrontOfQueueBottle;

    // An object tagged "Guest" exists and the seat queue has a free seat.
    bool CanAddGuest() const;
    // Every seat is taken, or the three lists hold as many guests as seats and spots together.
    bool IsFullQueue() const;
    // Appends the guest to the seat queue (walking to the entrance) and raises OnGuestAdded.
    void AddGuest(std::shared_ptr<ControllerGuest> guest);

    const std::vector<std::unique_ptr<WaitingQueue_GuestAI>>& GuestAIList() const { return guestAIList; }
    Engine::Vector3 EntrancePosition() const { return entrancePosition; }
    // The gym scene, to which the queue's timers are bound.
    Engine::Scene* GetScene() const { return _scene; }

private:
    std::vector<std::unique_ptr<WaitingQueue_GuestAI>> guestAIList;
    std::vector<std::unique_ptr<WaitingQueue_GuestAI>> guestAIBottleList;
    std::vector<std::unique_ptr<WaitingQueue_GuestAI>> guestAIBottleListOther;
    std::vector<QueueInfo> positionList;
    std::vector<Engine::Vector3> _positionBottleList;
    Engine::Vector3 entrancePosition;
    Engine::Scene* _scene;
};
