#pragma once
// The order in which the gym's guests are served: the seat queue (guests
// walking to the entrance or seated), the water queue (guests sent to a spot
// at the water machine) and the bottle holders (guests with a bottle waiting
// for a machine). It seats new guests, hands the head of the seat queue over
// to the water queue, moves bottle holders on and moves the water queue up
// on timers bound to the gym scene. One queue per gym scene, made by the gym manager.
// A guest's entry lives in at most one list.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "gym/GuestArrivedAtQueueForWaterArgs.h"
#include "gym/GuestRelocatePositionForWaterArgs.h"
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
    Engine::Event<const GuestArrivedAtQueueForWaterArgs&> OnGuestArrivedAtFrontOfQueueForWater;
    Engine::Event<const GuestRelocatePositionForWaterArgs&> OnGuestRelocatePositionForWater;

    // An object tagged "Guest" exists and the seat queue has a free seat.
    bool CanAddGuest() const;
    // Every seat is taken, or the three lists hold as many guests as seats and spots together.
    bool IsFullQueue() const;
    // Appends the guest to the seat queue (walking to the entrance) and raises OnGuestAdded.
    void AddGuest(std::shared_ptr<ControllerGuest> guest);
    // A guest arrived at the entrance: it overtakes the first guest before it
    // that is still walking there (never a seated one) and takes the seat at
    // its index, or the first free seat when it stands beyond the seats.
    void GuestRequestSetQueuePosition(WaitingQueue_GuestAI& guestAI);
    // Moves the head of the seat queue to the water queue, turns the seat ring
    // by one and reseats the waiting guests; the head's guest, or null.
    std::shared_ptr<ControllerGuest> GetFirstInQueue();
    // The first bottle holder, else the head of the water queue, else null.
    std::shared_ptr<ControllerGuest> GetFirstBottleInQueue() const;
    // The first water-queue guest holding a bottle, moved to the head of the water queue; null if none.
    std::shared_ptr<ControllerGuest> FindBottleGuest();
    // Every waiting seat-queue guest takes the seat at its index, at once.
    void RelocateAllGuestNot();
    // The head of the water queue becomes the last bottle holder.
    void ClearGuestBottle();
    // Drops that guest's entry from the bottle holders.
    void ClearGuestQueue(const ControllerGuest& controllerGuest);
    // A spot at the water machine is free (the argument is not used).
    bool IsGuestFirst(const WaitingQueue_GuestAI& guestAI) const;
    // Raises OnGuestArrivedAtFrontOfQueueBottle when `guestAI` heads the seat queue.
    void GuestArrivedAtQueueBottlePosition(const WaitingQueue_GuestAI& guestAI);
    bool IsRelocate() const { return _isRelocateBottle; }
    // Moves the water queue up, then reseats the seat queue and runs `onTraining`; nothing while moving.
    void RelocateGuestAll(std::function<void()> onTraining);
    // The water-queue guest at index i takes spot min(i, spots - 1) after
    // i x PerSecondQueueRelocateBottle seconds ("RelocateBottle"); after the
    // last move the relocation ends, the head is told and `onNextRelocate` runs.
    void RelocateBottleAllGuest(std::function<void()> onNextRelocate);
    // Every waiting seat-queue guest takes the seat at its index after PerSecondQueueRelocate seconds.
    void RelocateAllGuest();
    void GuestArrivedAtQueuePositionForWater(WaitingQueue_GuestAI& guestAI);
    void GuestRelocatePositionForWater(WaitingQueue_GuestAI& guestAI, Engine::Vector3 positionNew);

    // Development operations the game does not call. AddPosition appends a
    // seat and marks it with a small green sphere 0.3 units above it, which
    // goes once the seat does; RemovePosition drops the last seat while the
    // seat queue has fewer guests than seats.
    void AddPosition(QueueInfo seat);
    void RemovePosition();

    using Entries = std::vector<std::shared_ptr<WaitingQueue_GuestAI>>;
    const Entries& GuestAIList() const { return guestAIList; }
    const Entries& GuestAIBottleList() const { return guestAIBottleList; }
    const Entries& GuestAIBottleListOther() const { return guestAIBottleListOther; }
    const std::vector<QueueInfo>& PositionList() const { return positionList; }
    Engine::Vector3 EntrancePosition() const { return entrancePosition; }
    // The gym scene, to which the queue's timers are bound.
    Engine::Scene* GetScene() const { return _scene; }

private:
    void EndRelocateBottle(const std::function<void()>& onNextRelocate);

    Entries guestAIList;
    Entries guestAIBottleList;
    Entries guestAIBottleListOther;
    std::vector<QueueInfo> positionList;
    std::vector<Engine::Vector3> _positionBottleList;
    Engine::Vector3 entrancePosition;
    bool _isRelocateBottle = false;
    Engine::Scene* _scene;
    // Held weakly by the queue's timers: they do nothing once the queue is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
