#pragma once
// The assistant's work loop, one per gym scene, made by the gym manager's
// Init and disposed with it. While the assistant is hired:
// - below the water machine's fill mark (MetaConfig.WaterMachinePercentFullAuPair)
//   it walks to the fridge, takes a bottle every AuPairWaitingTakeAwayBottle
//   seconds up to AuPairBottleSizeCount, carries them to the machine and
//   hands them over (what does not fit is lost; a full machine takes none);
// - otherwise it walks to the nearest dollar pack lying on the floor (its body
//   collects it) and then to the next, or patrols the assistant's points with
//   1.3 s pauses facing the home direction;
// - a pack taken by someone else while the assistant walks to it stops the
//   walk and it chooses again; the machine running empty sends it to the fridge.
// When the hire ends it walks home, drops its bottles and waits to be hired.
//
// Walks go over the navigation mesh with the assistant's agent (straight
// there when it has none or no way). A walk and a pause are per-frame
// updaters named "Move" and "PlayAnimationStart" followed by the assistant
// object's name, bound to it; a new walk replaces the last one together with
// its arrival actions, so an earlier walk's actions never run after it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/MetaConfig.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gym/AuPair.h"
#include "gym/DollarData.h"
#include "gym/InventoryAuPair.h"
#include "gym/SaveDollarsDatas.h"
#include "gym/WaterMachine.h"

class ControllerAuPair {
public:
    // Run on arrival with the assistant and the walk's target.
    using OnDestinationReachedCallback = std::function<void(AuPair&, Engine::Vector3)>;

    static constexpr const char* MOVE = "Move";
    static constexpr const char* PLAY_ANIMATION_START = "PlayAnimationStart";
    // The turn toward the home rotation after a patrol walk or the way home, in unscaled seconds.
    static constexpr float TURN_SECONDS = 0.3f;
    // The pause at a patrol point before choosing again, in unscaled seconds.
    static constexpr float PATROL_PAUSE_SECONDS = 1.3f;
    // A pack taken whose position is this close (squared) to the walk's target stops the walk.
    static constexpr float SAME_TARGET = 1e-10f;

    explicit ControllerAuPair(AuPair* auPair);
    virtual ~ControllerAuPair() { Dispose(); }
    ControllerAuPair(const ControllerAuPair&) = delete;
    ControllerAuPair& operator=(const ControllerAuPair&) = delete;

    // Subscribes to the machine, the assistant and its new inventory, gives the
    // hire's length to the assistant and restores a running hire.
    void InitAuPair(const Jolvek::MetaConfig* config, WaterMachine* waterMachine,
                    Engine::Transform* waterPoint, Engine::Transform* waterMachinePoint);
    // Hired, with the machine not full and room in the inventory: walks to the
    // fridge. True when it started the walk.
    bool GotToWater();
    // Walks home, drops the bottles and settles into the waiting pose.
    void GotToHome();
    // Nothing while the assistant's object is inactive.
    void MoveToMeshAgent(Engine::Vector3 target, OnDestinationReachedCallback action);
    // The agent has stopped within its stopping distance (false without assistant or agent).
    bool HasDestinationBeenReached() const;
    // Walks to the next patrol point and pauses there.
    void Potrul();
    // Stops and chooses again: water below the fill mark, else the nearest pack, else patrol.
    void FindNewMOney();
    void PlayAnimationIdle();
    void PlayAnimationWalk();
    // Ends the loop's work: unsubscribes and stops its walks.
    virtual void Dispose();

    AuPair* GetAuPair() const { return _auPair.Get(); }
    bool IsInit() const { return isInit; }
    bool IsBuy() const { return isBuy; }
    bool IsMoveWaterMachine() const { return isMoveWaterMachine; }
    Engine::Vector3 CurrentMoveTarget() const { return _currentMoveTarget; }
    int CurrentGoal() const { return _currentGoal; }
    Jolvek::InventoryAuPair* Inventory() const { return _inventoryMeta.get(); }
    WaterMachine* GetWaterMachine() const { return _waterMachine.Get(); }
    Engine::Transform* WaterPoint() const { return _waterPoint.Get(); }
    Engine::Transform* WaterMachinePoint() const { return _waterMachinePoint.Get(); }
    const Jolvek::MetaConfig* Config() const { return _config; }

private:
    void OnBuyAuPair();
    void OnEndBuyAuPair();
    void OnTakeBottle(int count);
    void OnFullInventory();
    void OnEnterWaterMachine();
    void OnDollarTake(const DollarData& data);
    // The pause or the settling at home: turns (and with `home` moves) toward the home point.
    void StartSettle(bool home);
    // True when the decision found water or a pack to walk to; false for patrol.
    bool ChooseWork();
    std::string UpdaterName(const char* prefix) const;

    Engine::Ref<AuPair> _auPair;
    Engine::Vector3 _currentMoveTarget{};
    std::vector<OnDestinationReachedCallback> _onDestinationReached;
    const SaveDollarsDatas* _saveDollarsDatas = nullptr;
    std::unique_ptr<Jolvek::InventoryAuPair> _inventoryMeta;
    Engine::Ref<Engine::Transform> _waterPoint;
    Engine::Ref<Engine::Transform> _waterMachinePoint;
    Engine::Ref<WaterMachine> _waterMachine;
    const Jolvek::MetaConfig* _config = nullptr;
    bool isMoveWaterMachine = false;
    bool isBuy = false;
    bool isInit = false;
    bool _picking = false;   // its own arrival at a pack removes the pack's record
    bool _straight = false;  // the current walk goes straight (no agent, or no way)
    int _currentGoal = 0;
    // The updaters hold this weakly: they end once the controller is disposed.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Engine::Subscriptions _subscriptions;
    Engine::Subscriptions _dollarEvents;
};
