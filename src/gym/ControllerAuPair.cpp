#include "gym/ControllerAuPair.h"

void ControllerAuPair::InitAuPair(const Jolvek::MetaConfig* config, WaterMachine* waterMachine,
                                  Engine::Transform* waterPoint, Engine::Transform* waterMachinePoint) {
    _config = config;
    _waterMachine = waterMachine;
    _waterPoint = waterPoint;
    _waterMachinePoint = waterMachinePoint;
    isInit = true;
}
