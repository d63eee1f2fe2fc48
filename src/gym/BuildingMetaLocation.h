#pragma once
// The gym model: the training machines, the spots at the water machine, and
// the routing of each guest from the head of the queue to a bottle, a machine
// and the exit. So far it holds the gym's parts, keeps the water machine's
// bottle count (WaterMachineController) and the fridge's listener, and raises
// OnAddnewGirl; the routing, the saved trainings and the offline progress come
// with the model's own behaviour. One per gym scene, made by the gym manager's
// Init.
#include <memory>
#include <vector>

#include "core/settings/MetaConfig.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/Fridge.h"
#include "gym/FridgeController.h"
#include "gym/SmoothPathTranier.h"
#include "gym/WaterMachine.h"
#include "gym/WaterMachineController.h"

class WaitingQueue;

class BuildingMetaLocation {
public:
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

    // Ends the model's work; the gym manager calls it when the gym scene goes.
    virtual void Dispose();

    WaitingQueue& GetWaitingQueue() const { return *waitingQueue; }
    const std::vector<SmoothPathTranier>& Trainers() const { return _trainers; }
    const std::vector<Engine::Vector3>& Spots() const { return _spots; }
    const Jolvek::MetaConfig* GetMetaConfig() const { return _metaConfig; }
    BunchOfMoneyStorage* Storage() const { return _storage.Get(); }
    WaterMachine* GetWaterMachine() const { return _waterMachine.Get(); }
    Fridge* GetFridge() const { return _fridge.Get(); }
    // Null without a water machine (or a fridge).
    WaterMachineController* GetWaterMachineController() const { return _waterMachineController.get(); }
    FridgeController* GetFridgeController() const { return _fridgeController.get(); }
    Engine::Transform* ExitPosition() const { return exitPosition.Get(); }
    Engine::Transform* WaterMachinePoint() const { return _waterMachinePoint.Get(); }
    Engine::Transform* WaterMachinePointWait() const { return _waterMachinePointWait.Get(); }

private:
    WaitingQueue* waitingQueue;
    std::vector<SmoothPathTranier> _trainers;
    std::vector<Engine::Vector3> _spots;
    Jolvek::MetaConfig* _metaConfig;
    Engine::Ref<BunchOfMoneyStorage> _storage;
    Engine::Ref<WaterMachine> _waterMachine;
    Engine::Ref<Fridge> _fridge;
    Engine::Ref<Engine::Transform> exitPosition;
    Engine::Ref<Engine::Transform> _waterMachinePoint;
    Engine::Ref<Engine::Transform> _waterMachinePointWait;
    std::unique_ptr<WaterMachineController> _waterMachineController;
    std::unique_ptr<FridgeController> _fridgeController;
};
