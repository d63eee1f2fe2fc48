#pragma once
// The gym model: the training machines (Training), the spots in front of the
// water machine (WaterMachineQueue) and the one wait spot of guests holding a
// bottle (WaterMachineWaitingQueue), the water machine's bottle count and the
// fridge's listener. It routes each guest from the head of the seat queue to
// a spot at the water machine, from the front spot to the bottle point, then
// to a free machine (or to the wait point until one is freed or built), and
// after its training to the exit; the machine pays one money drop. Which
// machines are busy since when is saved ("DataTraining"), and when the model
// is made the guests who were training are put back on their machines (or
// their machines cleared when those trainings ended long ago). One per gym
// scene, made by the gym manager's Init and disposed with it.
//
// Construction order: the saved record, the spots, the machines with their
// saved guests, the offline pass over the time away, and only then the water
// machine's controller, so that it starts from the count the pass left.
//
// Every routing step that finds no free spot, machine or guest ends, and the
// guest waits where it is until the next trigger: a bottle taken, a machine
// freed or built, bottles put into an empty machine, a relocation of the
// water queue. Each step writes a trace line of kind "gym".
#include <memory>
#include <vector>

#include "core/settings/MetaConfig.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/Facility.h"
#include "gym/Fridge.h"
#include "gym/FridgeController.h"
#include "gym/GuestArrivedAtQueueForWaterArgs.h"
#include "gym/GuestRelocatePositionForWaterArgs.h"
#include "gym/SmoothPathTranier.h"
#include "gym/Training.h"
#include "gym/WaterMachine.h"
#include "gym/WaterMachineController.h"
#include "gym/WaterMachineQueue.h"
#include "gym/WaterMachineWaitingQueue.h"

class WaitingQueue;
class WaitingQueue_GuestAI;

class BuildingMetaLocation {
public:
    static constexpr const char* DATA_TRAINING_SAVE = "DataTraining";
    static constexpr const char* DATA_AUPAIR_SAVE = "DataAuPair";
    // The timer that moves the water queue up after a guest leaves for a machine.
    static constexpr const char* RELOCATE_GUEST_ALL = "RelocateGuestAll";
    // Positions closer than this (squared) are the same spot.
    static constexpr float SAME_POSITION = 1e-10f;

    using FacilityList = std::vector<std::shared_ptr<Facility>>;

    BuildingMetaLocation(WaitingQueue& waitingQueue, std::vector<SmoothPathTranier> trainers,
                         std::vector<Engine::Vector3> spots, Jolvek::MetaConfig* metaConfig,
                         BunchOfMoneyStorage* storage, WaterMachine* waterMachine, Fridge* fridge,
                         Engine::Transform* exitPosition, Engine::Transform* waterMachinePoint,
                         Engine::Transform* waterMachinePointWait);
    virtual ~BuildingMetaLocation() { Dispose(); }
    BuildingMetaLocation(const BuildingMetaLocation&) = delete;
    BuildingMetaLocation& operator=(const BuildingMetaLocation&) = delete;

    // A guest took a bottle while a machine was free: one spawn attempt.
    Engine::Event<> OnAddnewGirl;

    // Ends the model's work: no more routing, the controllers and every
    // subscription gone, and the guests' point walks stopped. The gym manager
    // calls it when the gym scene goes; a second call does nothing.
    virtual void Dispose();

    // The head of the seat queue (without `guest`) goes to the free spot right
    // behind the last taken one; a given guest goes to the first free spot.
    // Nothing while the water queue moves up.
    void TrySendGuestToBottle(std::shared_ptr<ControllerGuest> guest);
    // The first bottle holder or water-queue head goes to the bottle point,
    // unless the machine is empty (then `guest` shows "no water") or the wait spot is taken.
    void TrySendGuestBottleWater(std::shared_ptr<ControllerGuest> guest);
    // A guest holding a bottle goes to the first free built machine.
    void TrySendGuestToTrainer();
    // Frees the entry's water spot and sends its guest on to a spot.
    void ClearGuestToBottle(const WaitingQueue_GuestAI& guestAI);
    // Puts back the saved guest of a machine with an entry: it resumes its
    // training, or finishes soon when the training ended while the player was
    // away; past PercentWorkStay percent of such machines, the machine is
    // cleared instead (two drops). With `isDebug` the guest vanishes at the end.
    void LoadFacilityGuest(Training& training, bool isDebug);

    // The first facility holding `guest` lets it go (ClearGuest(true)).
    static void ClearFacility(const FacilityList& list, const ControllerGuest* guest);
    // The first free facility, or null.
    static std::shared_ptr<Facility> GetEmptyFacility(const FacilityList& list);
    // The first of the free facilities that end the list (all free: the
    // first); null when the last one is taken.
    static std::shared_ptr<Facility> GetEmptyFacilityLast(const FacilityList& list);

    WaitingQueue& GetWaitingQueue() const { return *waitingQueue; }
    const std::vector<SmoothPathTranier>& Trainers() const { return _trainers; }
    const std::vector<Engine::Vector3>& Spots() const { return _spots; }
    const FacilityList& TrainingList() const { return trainingList; }
    const FacilityList& WaterMachineList() const { return waterMachineList; }
    const WaterMachineWaitingQueue& WaitSpot() const { return *_waterMachineWaitingQueue; }
    const Jolvek::MetaConfig* GetMetaConfig() const { return _metaConfig; }
    BunchOfMoneyStorage* Storage() const { return _storage.Get(); }
    WaterMachine* GetWaterMachine() const { return _waterMachine.Get(); }
    Fridge* GetFridge() const { return _fridge.Get(); }
    WaterMachineController* GetWaterMachineController() const { return _waterMachineController.get(); }
    // Null without a fridge.
    FridgeController* GetFridgeController() const { return _fridgeController.get(); }
    Engine::Transform* ExitPosition() const { return exitPosition.Get(); }
    Engine::Transform* WaterMachinePoint() const { return _waterMachinePoint.Get(); }
    Engine::Transform* WaterMachinePointWait() const { return _waterMachinePointWait.Get(); }
    // Entries in "DataTraining" when the model was made; saved guests put back
    // after their trainings ended while the player was away.
    int CountSaveBuilding() const { return _countSaveBuilding; }
    int CountCurrentSaveBuilding() const { return _countcurrentSaveBuilding; }
    // The assistant's payout of the offline pass, and its remaining window.
    float MoneyBuildingOffline() const { return _moneyBuildingOffline; }
    float DifferentTimeLastSessionAur() const { return differentTimeLastSessionAur; }

private:
    // A guest arrived at its water spot.
    void ArrivedAtSpot(const std::shared_ptr<ControllerGuest>& guest);
    // The retry rule: a guest met with a bottle in hand sends the next head of
    // the seat queue instead, at most three times between two sends.
    void RetrySendGuestToBottle();
    // `guest` walks to the bottle point and takes a bottle there.
    void SendToBottlePoint(const std::shared_ptr<ControllerGuest>& guest, bool fromAddedBottles);
    void TakeBottle(const std::shared_ptr<ControllerGuest>& guest, bool fromAddedBottles);
    void BottleTaken(const std::shared_ptr<ControllerGuest>& guest, bool fromAddedBottles);
    // After a training: the money particles or a chance of a smile, then the walk to the exit.
    void LeaveGym(const std::shared_ptr<ControllerGuest>& guest, Jolvek::BuildingComponent* building);
    void OnRelocatePositionForWater(const GuestRelocatePositionForWaterArgs& e);
    void OnAddedBottleInWaterMachine();
    void OnActivetadeAllTraining();
    // The offline pass over the time away; it comes with the offline progress.
    void LoadOfflineMoneyForTraining() {}
    std::shared_ptr<Facility> FrontSpot() const;
    int SpotIndex(const Facility* spot) const;
    // `action` run later, only while the model lives and has not been disposed.
    template <class F>
    auto Alive(F action) {
        return [alive = std::weak_ptr<bool>(_alive), action = std::move(action)](auto&&... args) {
            if (auto a = alive.lock(); a && *a) action(std::forward<decltype(args)>(args)...);
        };
    }

    Jolvek::MetaConfig* _metaConfig;
    WaitingQueue* waitingQueue;
    std::shared_ptr<WaterMachineWaitingQueue> _waterMachineWaitingQueue;
    FacilityList trainingList;
    FacilityList waterMachineList;
    Engine::Ref<Engine::Transform> exitPosition;
    Engine::Ref<Engine::Transform> _waterMachinePoint;
    Engine::Ref<Engine::Transform> _waterMachinePointWait;
    std::unique_ptr<WaterMachineController> _waterMachineController;
    std::unique_ptr<FridgeController> _fridgeController;
    Engine::Ref<BunchOfMoneyStorage> _storage;
    int _countGoobottle = 0;
    float _moneyBuildingOffline = 0.0f;
    int _countSaveBuilding = 0;
    int _countcurrentSaveBuilding = 0;
    float differentTimeLastSessionAur = 0.0f;

    std::vector<SmoothPathTranier> _trainers;
    std::vector<Engine::Vector3> _spots;
    Engine::Ref<WaterMachine> _waterMachine;
    Engine::Ref<Fridge> _fridge;
    // Guests walking out after their training: held until they are gone.
    std::vector<std::shared_ptr<ControllerGuest>> _leaving;
    Engine::Subscriptions _subscriptions;
    // Held weakly by the model's callbacks; false once disposed.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
