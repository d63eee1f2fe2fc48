#pragma once
// The assistant's work loop (fetching water, collecting dollars, patrolling).
// So far it holds what the gym manager gives it; the loop comes with the
// assistant itself. One per gym scene, made by the gym manager's Init.
#include "core/settings/MetaConfig.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gym/AuPair.h"
#include "gym/WaterMachine.h"

class ControllerAuPair {
public:
    explicit ControllerAuPair(AuPair* auPair) : _auPair(auPair) {}
    virtual ~ControllerAuPair() = default;
    ControllerAuPair(const ControllerAuPair&) = delete;
    ControllerAuPair& operator=(const ControllerAuPair&) = delete;

    void InitAuPair(const Jolvek::MetaConfig* config, WaterMachine* waterMachine,
                    Engine::Transform* waterPoint, Engine::Transform* waterMachinePoint);
    // Ends the loop's work; the gym manager calls it when the gym scene goes.
    virtual void Dispose() {}

    AuPair* GetAuPair() const { return _auPair.Get(); }
    bool IsInit() const { return isInit; }
    WaterMachine* GetWaterMachine() const { return _waterMachine.Get(); }
    Engine::Transform* WaterPoint() const { return _waterPoint.Get(); }
    Engine::Transform* WaterMachinePoint() const { return _waterMachinePoint.Get(); }
    const Jolvek::MetaConfig* Config() const { return _config; }

private:
    Engine::Ref<AuPair> _auPair;
    Engine::Ref<WaterMachine> _waterMachine;
    Engine::Ref<Engine::Transform> _waterPoint;
    Engine::Ref<Engine::Transform> _waterMachinePoint;
    const Jolvek::MetaConfig* _config = nullptr;
    bool isInit = false;
};
