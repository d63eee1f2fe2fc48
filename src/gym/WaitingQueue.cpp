/*
 * Moves guests through three lists: AddGuest puts them in the seat queue, GetFirstInQueue passes
 * its head to the water queue, ClearGuestBottle passes that queue's head to the bottle holders,
 * and ClearGuestQueue lets a holder go. The seats form a ring that turns when a head leaves, so
 * the guests behind keep their seats. While the water queue moves up on timers, _isRelocateBottle
 * stops heads from being taken. Seating a guest can raise an event at once, so its handler may
 * change the lists and the ring before the call returns.
 */
#include "gym/WaitingQueue.h"

#include <algorithm>

#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/Primitive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Transform.h"
#include "gym/GameHandleMeta.h"
#include "gym/Guest.h"

// The entrance position is read once here; moving the transform later does not change where new
// guests walk.
WaitingQueue::WaitingQueue(Engine::Scene* scene, std::vector<QueueInfo> seats,
                           std::vector<Engine::Vector3> spots, const Engine::Transform* entrance)
    : positionList(std::move(seats)),
      _positionBottleList(std::move(spots)),
      entrancePosition(entrance ? entrance->Position() : Engine::Vector3{}),
      _scene(scene) {}

bool WaitingQueue::CanAddGuest() const {
    return Engine::GameObject::FindWithTag(Guest::TAG) != nullptr && guestAIList.size() < positionList.size();
}

// With 4 seats and 2 spots, 2 seated, 2 water-queue guests and 2 holders make 6, so the queue is
// full although two seats are free. CanAddGuest does not look at that total.
bool WaitingQueue::IsFullQueue() const {
    const size_t all = guestAIList.size() + guestAIBottleList.size() + guestAIBottleListOther.size();
    return guestAIList.size() >= positionList.size() ||
           all >= positionList.size() + _positionBottleList.size();
}

void WaitingQueue::AddGuest(std::shared_ptr<ControllerGuest> guest) {
    auto entry = std::make_shared<WaitingQueue_GuestAI>(*this, std::move(guest), entrancePosition);
    // Listed before the walk starts, because on arrival the entry is looked up in guestAIList.
    guestAIList.push_back(entry);
    entry->GoToEntrance();
    OnGuestAdded.Invoke();
}

namespace {

const Jolvek::MetaConfig& Config() {
    static const Jolvek::MetaConfig defaults;
    const GameHandleMeta* meta = GameHandleMeta::Instance();
    const Jolvek::MetaConfig* config = meta ? meta->MetaConfig() : nullptr;
    return config ? *config : defaults;
}

// The limit is on the squared distance, so the points must lie within about 0.00001 units of each
// other.
bool SamePosition(Engine::Vector3 a, Engine::Vector3 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

}  // namespace

void WaitingQueue::GuestRequestSetQueuePosition(WaitingQueue_GuestAI& guestAI) {
    auto self = std::find_if(guestAIList.begin(), guestAIList.end(),
                             [&](const auto& entry) { return entry.get() == &guestAI; });
    // A guest taken into the water queue while still walking is no longer in guestAIList on
    // arrival, so its request ends here.
    if (self == guestAIList.end() || positionList.empty()) return;
    for (auto it = guestAIList.begin(); it != self; ++it) {
        // With the first guest seated, the second still walking and the third arriving, the third
        // swaps from index 2 to 1 and the second drops to 2. Only one swap is made, with the
        // walker nearest the head.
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
            // Compares the position last given to each guest, not where it stands, so a seat
            // counts as taken while its guest is still walking to it.
            const bool taken = std::any_of(guestAIList.begin(), guestAIList.end(), [&](const auto& entry) {
                return SamePosition(entry->GetGuestPosition(), at);
            });
            if (!taken) {
                seat = &candidate;
                break;
            }
        }
        // When no seat is free, the guest shares the last one.
        if (!seat) seat = &positionList.back();
    }
    // Copied because seating the guest can raise the front event, and a handler that takes the
    // head rotates positionList under the pointer.
    const QueueInfo chosen = *seat;
    guestAI.SetQueuePosition(chosen);
}

std::shared_ptr<ControllerGuest> WaitingQueue::GetFirstInQueue() {
    if (_isRelocateBottle || guestAIList.empty()) return nullptr;
    auto head = guestAIList.front();
    guestAIBottleList.push_back(head);
    guestAIList.erase(guestAIList.begin());
    // Seats [A, B, C] become [B, C, A]. The guest at index 1 moves to index 0 and still finds B
    // there, while A goes to the back for a later guest.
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
    // Moves only the found entry to the front and keeps the order of the rest: [a, b, c] with c
    // found becomes [c, a, b]. The next ClearGuestBottle then takes that guest.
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
    // Bottle holders count against the spots until ClearGuestQueue drops them, so with 2 spots,
    // one water-queue guest and one holder leave none free.
    return guestAIBottleList.size() + guestAIBottleListOther.size() < _positionBottleList.size();
}

void WaitingQueue::GuestArrivedAtQueueBottlePosition(const WaitingQueue_GuestAI& guestAI) {
    if (!guestAIList.empty() && guestAIList.front().get() == &guestAI)
        OnGuestArrivedAtFrontOfQueueBottle.Invoke();
}

void WaitingQueue::RelocateGuestAll(std::function<void()> onTraining) {
    if (_isRelocateBottle) return;
    // With an empty water queue the callback is not called, so neither the reseating nor
    // onTraining happens.
    RelocateBottleAllGuest([this, onTraining = std::move(onTraining)] {
        RelocateAllGuest();
        if (onTraining) onTraining();
    });
}

void WaitingQueue::RelocateBottleAllGuest(std::function<void()> onNextRelocate) {
    if (guestAIBottleList.empty()) return;
    _isRelocateBottle = true;
    const float step = Config().PerSecondQueueRelocateBottle();
    // The last guest that gets a move ends the relocation; with none, it ends at once.
    size_t last = guestAIBottleList.size();
    for (size_t i = 0; i < guestAIBottleList.size(); ++i)
        if (guestAIBottleList[i]->IsWaitingInMiddleOfQueue()) last = i;
    // The value size() means no guest can be moved, as when all were taken while still walking to
    // the entrance.
    if (last == guestAIBottleList.size()) {
        EndRelocateBottle(onNextRelocate);
        return;
    }
    for (size_t i = 0; i <= last; ++i) {
        const auto& entry = guestAIBottleList[i];
        if (!entry->IsWaitingInMiddleOfQueue()) continue;
        // With two spots, guests 0, 1 and 2 get spots 0, 1 and 1. Without any spots, a guest is
        // given its present position again.
        const Engine::Vector3 spot = _positionBottleList.empty()
                                         ? entry->GetGuestPosition()
                                         : _positionBottleList[std::min(i, _positionBottleList.size() - 1)];
        std::function<void()> finish;
        if (i == last) finish = onNextRelocate;
        // The delay follows the index, not the number of moves made, so a skipped guest leaves a
        // gap. At a step of 0.5 s, indices 0 and 2 move at 0 and 1 s.
        Engine::Timers::After(
            step * float(i),
            [this, alive = std::weak_ptr<bool>(_alive), weak = std::weak_ptr<WaitingQueue_GuestAI>(entry),
             spot, finish = std::move(finish), isLast = i == last] {
                if (alive.expired()) return;
                if (auto guest = weak.lock()) guest->SetQueueBottlePosition(spot);
                // Runs even if the last guest's entry is gone; otherwise _isRelocateBottle would
                // stay set and GetFirstInQueue would keep returning null.
                if (isLast) EndRelocateBottle(finish);
            },
            {.name = "RelocateBottle", .scene = _scene});
    }
}

void WaitingQueue::EndRelocateBottle(const std::function<void()>& onNextRelocate) {
    // Cleared before the event and the callback, so that their handlers can already take guests.
    // The water queue may have emptied since the moves were scheduled.
    _isRelocateBottle = false;
    if (!guestAIBottleList.empty()) guestAIBottleList.front()->SetQueueBottlePositionEnd();
    if (onNextRelocate) onNextRelocate();
}

void WaitingQueue::RelocateAllGuest() {
    const float delay = Config().PerSecondQueueRelocate();
    for (size_t i = 0; i < guestAIList.size() && !positionList.empty(); ++i) {
        Engine::Timers::After(
            delay,
            [this, alive = std::weak_ptr<bool>(_alive),
             weak = std::weak_ptr<WaitingQueue_GuestAI>(guestAIList[i]), i] {
                auto guest = weak.lock();
                if (alive.expired() || !guest || positionList.empty()) return;
                // The seat is looked up when the timer fires, so turns of the ring count. The
                // index is clamped because seats may have been removed: index 3 with three seats
                // left gives seat 2.
                const QueueInfo seat = positionList[std::min(i, positionList.size() - 1)];
                if (seat.transformQueue && seat.transformQueueEnd && guest->IsWaitingInMiddleOfQueue())
                    guest->SetQueuePosition(seat);
            },
            {.name = "RelocateAllGuest", .scene = _scene});
    }
}

void WaitingQueue::GuestArrivedAtQueuePositionForWater(WaitingQueue_GuestAI& guestAI) {
    if (!guestAIBottleList.empty()) OnGuestArrivedAtFrontOfQueueForWater.Invoke({&guestAI});
}

void WaitingQueue::GuestRelocatePositionForWater(WaitingQueue_GuestAI& guestAI, Engine::Vector3 positionNew) {
    OnGuestRelocatePositionForWater.Invoke({&guestAI, positionNew});
}

void WaitingQueue::AddPosition(QueueInfo seat) {
    positionList.push_back(seat);
    const Engine::Transform* place = seat.transformQueue.Get();
    // A seat without a transform still joins the ring but gets no marker.
    if (!place) return;
    auto* marker = Engine::GameObject::Create("QueuePositionMarker", _scene);
    marker->GetTransform().SetPosition(place->Position() + Engine::Vector3(0.0f, 0.3f, 0.0f));
    auto& renderer = marker->AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMesh(Engine::Primitive::MakeMesh(Engine::PrimitiveType::Sphere, {0.2f, 0.2f, 0.2f}));
    auto material = std::make_shared<Engine::Material>("QueuePositionMarker");
    material->SetColor(Engine::Material::COLOR, Engine::Color::Green());
    renderer.SetSharedMaterial(std::move(material));
    Engine::Ref<Engine::GameObject> ref(marker);
    Engine::Timers::EveryFrame(
        [this, alive = std::weak_ptr<bool>(_alive), transform = seat.transformQueue, ref] {
            // The queue is checked first because positionList belongs to it. The seat is matched
            // by its transform, since its index changes whenever the ring turns.
            const bool kept =
                !alive.expired() && transform.Get() &&
                std::any_of(positionList.begin(), positionList.end(), [&](const QueueInfo& info) {
                    return info.transformQueue.Get() == transform.Get();
                });
            if (kept) return false;
            Engine::Object::Destroy(ref.Get());
            return true;
        },
        {.scene = _scene, .owner = marker});
}

void WaitingQueue::RemovePosition() {
    // Having fewer guests than seats also means there is at least one seat to pop. After turns of
    // the ring, the last seat need not be the one added last.
    if (guestAIList.size() < positionList.size()) positionList.pop_back();
}
