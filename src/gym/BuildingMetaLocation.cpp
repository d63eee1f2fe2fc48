#include "gym/BuildingMetaLocation.h"

BuildingMetaLocation::BuildingMetaLocation(WaitingQueue& waitingQueue,
                                           std::vector<SmoothPathTranier> trainers,
                                           std::vector<Engine::Vector3> spots, Jolvek::MetaConfig* metaConfig,
                                           BunchOfMoneyStorage* storage, WaterMachine* waterMachine,
                                           Fridge* fridge, Engine::Transform* exitPosition,
                                           Engine::Transform* waterMachinePoint,
                                           Engine::Transform* waterMachinePointWait)
    : waitingQueue(&waitingQueue),
      _trainers(std::move(trainers)),
      _spots(std::move(spots)),
      _metaConfig(metaConfig),
      _storage(storage),
      _waterMachine(waterMachine),
      _fridge(fridge),
      exitPosition(exitPosition),
      _waterMachinePoint(waterMachinePoint),
      _waterMachinePointWait(waterMachinePointWait) {
    if (waterMachine)
        _waterMachineController = std::make_unique<WaterMachineController>(metaConfig, waterMachine);
    if (fridge) _fridgeController = std::make_unique<FridgeController>(fridge);
}

void BuildingMetaLocation::Dispose() {
    if (_waterMachineController) _waterMachineController->Dispose();
    if (_fridgeController) _fridgeController->Dispose();
}
