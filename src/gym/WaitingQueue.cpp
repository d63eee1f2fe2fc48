#include "gym/WaitingQueue.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gym/Guest.h"

WaitingQueue::WaitingQueue(Engine::Scene* scene, std::vector<QueueInfo> seats,
                           std::vector<Engine::Vector3> spots, const Engine::Transform* entrance)
    : positionList(std::move(seats)),
      _positionBottleList(std::move(spots)),
      entrancePosition(entrance ? entrance->Position() : Engine::Vector3{}),
      _scene(scene) {}

bool WaitingQueue::CanAddGuest() const {
    return Engine::GameObject::FindWithTag(Guest::TAG) != nullptr && guestAIList.size() < positionList.size();
}

bool WaitingQueue::IsFullQueue() const {
    const size_t all = guestAIList.size() + guestAIBottleList.size() + guestAIBottleListOther.size();
    return guestAIList.size() >= positionList.size() ||
           all >= positionList.size() + _positionBottleList.size();
}

void WaitingQueue::AddGuest(std::shared_ptr<ControllerGuest> guest) {
    guestAIList.push_back(std::make_unique<WaitingQueue_GuestAI>(std::move(guest), entrancePosition));
    OnGuestAdded.Invoke();
}
