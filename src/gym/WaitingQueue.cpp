#include "gym/WaitingQueue.h"

#include <algorithm>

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
    auto entry = std::make_shared<WaitingQueue_GuestAI>(*this, std::move(guest), entrancePosition);
    guestAIList.push_back(entry);
    entry->GoToEntrance();
    OnGuestAdded.Invoke();
}

namespace {

bool SamePosition(Engine::Vector3 a, Engine::Vector3 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

}  // namespace

void WaitingQueue::GuestRequestSetQueuePosition(WaitingQueue_GuestAI& guestAI) {
    auto self = std::find_if(guestAIList.begin(), guestAIList.end(),
                             [&](const auto& entry) { return entry.get() == &guestAI; });
    if (self == guestAIList.end() || positionList.empty()) return;
    for (auto it = guestAIList.begin(); it != self; ++it) {
        if ((*it)->GetState() == WaitingQueue_GuestAI::State::GoingToEntrancePosition) {
            std::iter_swap(it, self);
            self = it;
            break;
        }
    }
    const size_t index = size_t(self - guestAIList.begin());
    const QueueInfo* seat = nullptr;
    if (index < positionList.size()) {
        seat = &positionList[index];
    } else {
        for (const QueueInfo& candidate : positionList) {
            const Engine::Transform* place = candidate.transformQueue.Get();
            const Engine::Vector3 at = place ? place->Position() : Engine::Vector3{};
            const bool taken = std::any_of(guestAIList.begin(), guestAIList.end(), [&](const auto& entry) {
                return SamePosition(entry->GetGuestPosition(), at);
            });
            if (!taken) {
                seat = &candidate;
                break;
            }
        }
        if (!seat) seat = &positionList.back();
    }
    const QueueInfo chosen = *seat;
    guestAI.SetQueuePosition(chosen);
}

std::shared_ptr<ControllerGuest> WaitingQueue::GetFirstInQueue() {
    if (_isRelocateBottle || guestAIList.empty()) return nullptr;
    auto head = guestAIList.front();
    guestAIBottleList.push_back(head);
    guestAIList.erase(guestAIList.begin());
    if (!positionList.empty())
        std::rotate(positionList.begin(), positionList.begin() + 1, positionList.end());
    RelocateAllGuestNot();
    return head->GetGuest();
}

std::shared_ptr<ControllerGuest> WaitingQueue::GetFirstBottleInQueue() const {
    if (!guestAIBottleListOther.empty()) return guestAIBottleListOther.front()->GetGuest();
    if (!guestAIBottleList.empty()) return guestAIBottleList.front()->GetGuest();
    return nullptr;
}

std::shared_ptr<ControllerGuest> WaitingQueue::FindBottleGuest() {
    if (_isRelocateBottle) return nullptr;
    auto it = std::find_if(guestAIBottleList.begin(), guestAIBottleList.end(),
                           [](const auto& entry) { return entry->GetGuest()->IsTakeAwayBottle(); });
    if (it == guestAIBottleList.end()) return nullptr;
    std::rotate(guestAIBottleList.begin(), it, it + 1);
    return guestAIBottleList.front()->GetGuest();
}

void WaitingQueue::RelocateAllGuestNot() {
    if (_isRelocateBottle) return;
    // A reseated guest may go straight on and be taken from the list: walk a copy.
    const Entries waiting = guestAIList;
    for (size_t i = 0; i < waiting.size() && i < positionList.size(); ++i) {
        if (waiting[i]->IsWaitingInMiddleOfQueue()) waiting[i]->SetQueuePosition(positionList[i]);
    }
}

void WaitingQueue::ClearGuestBottle() {
    if (guestAIBottleList.empty()) return;
    guestAIBottleListOther.push_back(guestAIBottleList.front());
    guestAIBottleList.erase(guestAIBottleList.begin());
}

void WaitingQueue::ClearGuestQueue(const ControllerGuest& controllerGuest) {
    auto it = std::find_if(guestAIBottleListOther.begin(), guestAIBottleListOther.end(),
                           [&](const auto& entry) { return entry->GetGuest().get() == &controllerGuest; });
    if (it != guestAIBottleListOther.end()) guestAIBottleListOther.erase(it);
}

bool WaitingQueue::IsGuestFirst(const WaitingQueue_GuestAI&) const {
    return guestAIBottleList.size() + guestAIBottleListOther.size() < _positionBottleList.size();
}

void WaitingQueue::GuestArrivedAtQueueBottlePosition(const WaitingQueue_GuestAI& guestAI) {
    if (!guestAIList.empty() && guestAIList.front().get() == &guestAI)
        OnGuestArrivedAtFrontOfQueueBottle.Invoke();
}
