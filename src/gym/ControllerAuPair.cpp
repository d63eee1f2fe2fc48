/*
 * Runs the hired assistant as a chain of walks, where the arrival action of one walk usually picks
 * the next. FindNewMOney() decides through ChooseWork(): water first, then the nearest recorded
 * pack, otherwise a patrol goal from Potrul(). MoveToMeshAgent() carries out a walk with one named
 * frame timer, and StartSettle() uses a second one for the pause at a patrol goal or at home.
 * Events of the water machine, the inventory and the money storage can redirect the assistant on
 * its way. InitAuPair() has to come before a hire, and Dispose() ends subscriptions and timers.
 */
#include "gym/ControllerAuPair.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/GameHandleMeta.h"

namespace {

// The straight walk's speed when the assistant has no agent, in units per second.
constexpr float STRAIGHT_SPEED = 2.0f;
// Arrival distance of a straight walk (it stops on its target).
constexpr float STRAIGHT_ARRIVE = 1e-3f;

Engine::TimerOptions On(AuPair& auPair, std::string name) {
    return {.name = std::move(name),
            .scene = auPair.GetGameObject().GetScene(),
            .owner = &auPair.GetGameObject()};
}

}  // namespace

ControllerAuPair::ControllerAuPair(AuPair* auPair) : _auPair(auPair) {
    PlayAnimationIdle();
}

// Start and stop must arrive at the same string, so the object's name may not change while one of
// its timers runs.
std::string ControllerAuPair::UpdaterName(const char* prefix) const {
    const AuPair* auPair = _auPair.Get();
    return prefix + (auPair ? auPair->GetGameObject().Name() : std::string());
}

void ControllerAuPair::InitAuPair(const Jolvek::MetaConfig* config, WaterMachine* waterMachine,
                                  Engine::Transform* waterPoint, Engine::Transform* waterMachinePoint) {
    AuPair* auPair = _auPair.Get();
    if (!auPair) {
        Engine::Log::Warning("ControllerAuPair: the gym has no assistant");
        return;
    }
    _config = config;
    _waterMachine = waterMachine;
    _waterPoint = waterPoint;
    _waterMachinePoint = waterMachinePoint;
    // Subscribed whether or not a hire is running; GotToWater() itself refuses while isBuy is
    // false.
    if (waterMachine) _subscriptions += waterMachine->OnEmptyWaterMachine.Subscribe([this] { GotToWater(); });
    _inventoryMeta = std::make_unique<Jolvek::InventoryAuPair>(
        config ? config->AuPairBottleSizeCount() : 0, config ? config->AuPairWaitingTakeAwayBottle() : 0.0f,
        auPair->BottleList());
    _subscriptions += _inventoryMeta->OnTakeBottle.Subscribe(
        [this](const Jolvek::OnInventoryEventArgs& e) { OnTakeBottle(e.Bottle); });
    _subscriptions += _inventoryMeta->OnFullInventory.Subscribe([this] { OnFullInventory(); });
    _subscriptions += auPair->OnTakeBottleForWater.Subscribe([this] {
        if (_inventoryMeta) _inventoryMeta->TakeBottle();
    });
    _subscriptions += auPair->OnStayBottleForWater.Subscribe([this] {
        if (_inventoryMeta && !_inventoryMeta->IsFull()) _inventoryMeta->WaitingBottle();
    });
    _subscriptions += auPair->OnEnterWaterMachine.Subscribe([this] { OnEnterWaterMachine(); });
    _subscriptions += auPair->OnBuyAuPair.Subscribe([this] { OnBuyAuPair(); });
    _subscriptions += auPair->OnEndBuyAuPair.Subscribe([this] { OnEndBuyAuPair(); });
    // The hire's length first: restoring a hire measures it.
    auPair->SetTime(config ? config->TimeBuy() : 0);
    // Set before CheckWorkAuPair(), because a hire announced during that call can lead to
    // FindNewMOney(), which does nothing while isInit is false.
    isInit = true;
    auPair->CheckWorkAuPair();
    if (!isBuy) auPair->OnPlayIdleNotBuyAnimation();
}

void ControllerAuPair::OnBuyAuPair() {
    isBuy = true;
    // Cleared first, so a second hire announcement doesn't leave two handlers on each money event.
    _dollarEvents.Clear();
    _dollarEvents += BunchOfMoneyStorage::OnDollarGround.Subscribe([this] { FindNewMOney(); });
    _dollarEvents +=
        BunchOfMoneyStorage::OnDollarTake.Subscribe([this](const DollarData& d) { OnDollarTake(d); });
    // With nothing to fetch, the packs already lying are the work (no new pack may land for a while).
    if (!GotToWater()) FindNewMOney();
}

void ControllerAuPair::OnEndBuyAuPair() {
    isBuy = false;
    // The walk under way is stopped with its arrival action still pending, so it can't pick new
    // work once the hire is over.
    Engine::Timers::Stop(UpdaterName(MOVE));
    GotToHome();
    _dollarEvents.Clear();
}

bool ControllerAuPair::GotToWater() {
    const WaterMachine* machine = _waterMachine.Get();
    const Engine::Transform* point = _waterPoint.Get();
    // A missing machine or inventory doesn't count as full. False means that no walk was started
    // and the caller may look for other work.
    if (!isBuy || !point || (machine && machine->IsFullMachine()) ||
        (_inventoryMeta && _inventoryMeta->IsFull()))
        return false;
    // No arrival action is needed: bottles come in through the assistant's events, and
    // OnFullInventory() starts the next walk.
    MoveToMeshAgent(point->Position(), {});
    return true;
}

void ControllerAuPair::OnFullInventory() {
    // Marks a full load on its way to the machine. ChooseWork() reads it, so that a pack landing
    // meanwhile doesn't break off the delivery while the machine is low.
    isMoveWaterMachine = true;
    const Engine::Transform* point = _waterMachinePoint.Get();
    if (!isBuy || !point) return;
    MoveToMeshAgent(point->Position(), [this](AuPair& auPair, Engine::Vector3) {
        isMoveWaterMachine = false;
        auPair.OnSwitchIdleDefault();
        auPair.OnRestartAnimation();
        const WaterMachine* machine = _waterMachine.Get();
        // A machine more than half full leaves time for packs; otherwise the next load is fetched
        // straight away.
        if (machine && machine->IsMoreThanAHalf())
            FindNewMOney();
        else
            GotToWater();
    });
}

void ControllerAuPair::OnEnterWaterMachine() {
    WaterMachine* machine = _waterMachine.Get();
    if (!machine || !_inventoryMeta) return;
    const int free = machine->MaxBottle() - machine->NumberBottle();
    const int carried = _inventoryMeta->GetCountBottle();
    if (machine->IsFullMachine()) {
        // Nothing fits into a full machine, so the load is dropped and the assistant is free to
        // carry again.
        _inventoryMeta->ClearBottle();
        return;
    }
    // Passing by empty-handed hands nothing over (an empty machine would send a guest for no bottle).
    if (free <= 0 || carried <= 0) return;
    if (GameHandleMeta* meta = GameHandleMeta::Instance()) meta->SetIsCoolerUpload(true);
    // With room for 3 and 5 bottles carried, 3 are put in; the inventory is then emptied as a
    // whole.
    const int put = std::min(free, carried);
    GameHandleMeta::TraceGym("assistantBottles", {{"put", put}, {"carried", carried}});
    machine->UpdateBottleInWaterMachine(put);
    _inventoryMeta->ClearBottle();
}

void ControllerAuPair::OnTakeBottle(int count) {
    AuPair* auPair = _auPair.Get();
    if (count <= 0 || !auPair) return;
    auPair->OnSwitchBottleAnimation();
    auPair->OnRestartAnimation();
}

void ControllerAuPair::FindNewMOney() {
    const BunchOfMoneyStorage* storage = BunchOfMoneyStorage::Instance();
    // Fetched anew for each decision, since the storage can be replaced or given other data
    // between two of them.
    _saveDollarsDatas = storage ? storage->GetSaveData() : nullptr;
    if (!isBuy || !isInit || !_auPair) return;
    // Ends a pause at a patrol goal, which would otherwise make a decision of its own later and
    // redirect the new walk.
    Engine::Timers::Stop(UpdaterName(PLAY_ANIMATION_START));
    bool chosen = false;
    try {
        chosen = ChooseWork();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("ControllerAuPair: choosing the work failed: ") + e.what());
    }
    // Also reached when choosing threw an exception, so the assistant patrols instead of standing
    // still.
    if (!chosen) Potrul();
}

bool ControllerAuPair::ChooseWork() {
    const WaterMachine* machine = _waterMachine.Get();
    if (_inventoryMeta && machine && !machine->IsMoreThanAHalf() &&
        (!_inventoryMeta->IsFull() || isMoveWaterMachine)) {
        // The result is ignored on purpose: with a full load on its way GotToWater() refuses, and
        // returning true leaves the walk to the machine as it is.
        GotToWater();
        return true;
    }
    if (!_saveDollarsDatas || _saveDollarsDatas->DollarDataList.empty()) return false;
    const Engine::Vector3 from = _auPair->GetTransform().Position();
    const DollarData* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const DollarData& d : _saveDollarsDatas->DollarDataList) {
        const float distance = Engine::Vector3::Distance(from, d.positionDollar);
        // Strictly smaller, so of two packs at the same distance the one recorded first is taken.
        if (distance < best) best = distance, nearest = &d;
    }
    if (!nearest) return false;
    // Copied, because the list can change during the walk and the arrival action removes this very
    // record from it.
    const DollarData pick = *nearest;
    GameHandleMeta::TraceGym("assistantPack", {{"machine", pick.idTraining}});
    MoveToMeshAgent(pick.positionDollar, [this, pick](AuPair&, Engine::Vector3) {
        // Its own pick is no pack taken by someone else: one decision follows, not two.
        _picking = true;
        if (BunchOfMoneyStorage* s = BunchOfMoneyStorage::Instance()) s->RemoveDollar(pick);
        _picking = false;
        FindNewMOney();
    });
    return true;
}

void ControllerAuPair::Potrul() {
    const AuPair* auPair = _auPair.Get();
    if (!auPair || auPair->Goals().empty()) return;
    // The index wraps here and not after the increment: with three goals it runs 0, 1, 2, then 3
    // becomes 0. The test also covers a goal list that has become shorter.
    if (_currentGoal >= int(auPair->Goals().size())) _currentGoal = 0;
    const Engine::Vector3 goal = auPair->Goals()[size_t(_currentGoal)];
    ++_currentGoal;
    MoveToMeshAgent(goal, [this](AuPair&, Engine::Vector3) { StartSettle(false); });
}

void ControllerAuPair::GotToHome() {
    const AuPair* auPair = _auPair.Get();
    const Engine::Transform* home = auPair ? auPair->PositionStart() : nullptr;
    if (!home) return;
    MoveToMeshAgent(home->Position(), [this](AuPair&, Engine::Vector3) {
        if (_inventoryMeta) _inventoryMeta->ClearBottle();
        StartSettle(true);
    });
}

// At home the assistant takes on both place and rotation of its start point and then offers the
// hire again. At a patrol goal it only turns to that rotation and, after the pause, looks for
// work.
void ControllerAuPair::StartSettle(bool home) {
    AuPair* auPair = _auPair.Get();
    if (!auPair) return;
    const std::string name = UpdaterName(PLAY_ANIMATION_START);
    Engine::Timers::Stop(name);
    const float arrival = Engine::Time::UnscaledTime();
    Engine::Timers::EveryFrame(
        [this, alive = std::weak_ptr<int>(_alive), arrival, home] {
            AuPair* a = alive.expired() ? nullptr : _auPair.Get();
            const Engine::Transform* start = a ? a->PositionStart() : nullptr;
            if (!a) return true;
            const float elapsed = Engine::Time::UnscaledTime() - arrival;
            // Each frame blends from the pose already reached, not from the one at arrival, so the
            // turn closes in faster than evenly. Once TURN_SECONDS have passed f is 1 and the
            // exact pose is set, before the home branch below finishes.
            const float f = Engine::Mathf::Clamp01(elapsed / TURN_SECONDS);
            Engine::Transform& t = a->GetTransform();
            if (start) {
                t.SetRotation(Engine::Quaternion::Slerp(t.Rotation(), start->Rotation(), f));
                if (home) t.SetPosition(Engine::Vector3::Lerp(t.Position(), start->Position(), f));
            }
            if (home) {
                if (elapsed <= TURN_SECONDS) return false;
                a->OnPlayIdleNotBuyAnimation();
                a->OnShowBuyAds();
                a->OnSwitchIdleDefault();
                return true;
            }
            if (elapsed <= PATROL_PAUSE_SECONDS) return false;
            FindNewMOney();
            return true;
        },
        On(*auPair, name));
}

void ControllerAuPair::OnDollarTake(const DollarData& data) {
    AuPair* auPair = _auPair.Get();
    if (!auPair || _picking) return;
    // Only a pack lying at the current target matters; the loss of another one leaves the walk
    // alone.
    if ((Engine::Vector3(data.positionDollar) - _currentMoveTarget).SqrMagnitude() >= SAME_TARGET) return;
    const Engine::Vector3 here = auPair->GetTransform().Position();
    // The target becomes the assistant's own place, so a second event for the old spot no longer
    // matches unless it stands there.
    _currentMoveTarget = here;
    if (Engine::NavMeshAgent* agent = auPair->GetAgent(); agent && agent->Enabled())
        agent->SetDestination(here);
    Engine::Timers::Stop(UpdaterName(MOVE));
    // Dropped before the new decision, or the old action could still try to remove a pack that is
    // gone.
    _onDestinationReached.clear();
    PlayAnimationIdle();
    FindNewMOney();
}

void ControllerAuPair::MoveToMeshAgent(Engine::Vector3 target, OnDestinationReachedCallback action) {
    AuPair* auPair = _auPair.Get();
    if (!auPair || !auPair->GetGameObject().ActiveInHierarchy()) return;
    const std::string name = UpdaterName(MOVE);
    Engine::Timers::Stop(name);
    PlayAnimationWalk();
    // A new walk replaces the last one's arrival actions.
    _onDestinationReached.clear();
    if (action) _onDestinationReached.push_back(std::move(action));
    _currentMoveTarget = target;
    Engine::NavMeshAgent* agent = auPair->GetAgent();
    if (agent) agent->SetIsStopped(false);
    // Without an agent, or when it refuses the target, the frame timer below moves the body
    // itself.
    _straight = !agent || !agent->SetDestination(target);
    if (_straight)
        Engine::Log::Debug(auPair->GetGameObject().Name() +
                           " has no way over the navigation mesh; it walks straight");
    Engine::Transform& t = auPair->GetTransform();
    const Engine::Vector3 facing = target - t.Position();
    // A walk to the present position has no direction to look in, so the rotation stays.
    if (facing.SqrMagnitude() > 0.0f) t.SetRotation(Engine::Quaternion::LookRotation(facing.Normalized()));
    Engine::Timers::EveryFrame(
        [this, alive = std::weak_ptr<int>(_alive), target] {
            // The weak pointer is tested before any member is touched, since the timer may outlive
            // the controller. Returning true ends the timer.
            AuPair* a = alive.expired() ? nullptr : _auPair.Get();
            if (!a) return true;
            if (_straight) {
                Engine::Transform& body = a->GetTransform();
                body.SetPosition(Engine::Vector3::MoveTowards(body.Position(), target,
                                                              STRAIGHT_SPEED * Engine::Time::DeltaTime()));
            }
            // A walk without an arrival action, such as the one to the water, keeps its timer
            // until another walk or a stop ends it.
            if (!HasDestinationBeenReached() || _onDestinationReached.empty()) return false;
            PlayAnimationIdle();
            // Taken out of the member first, because an action may call MoveToMeshAgent(), which
            // clears and refills that list during the loop.
            auto actions = std::exchange(_onDestinationReached, {});
            Engine::Ref<AuPair> keep(a);
            for (auto& run : actions) {
                // Tested before each action, as the previous one may have ended the assistant or
                // the controller.
                if (!keep || alive.expired()) break;
                run(*keep, target);
            }
            return true;
        },
        On(*auPair, name));
}

bool ControllerAuPair::HasDestinationBeenReached() const {
    const AuPair* auPair = _auPair.Get();
    if (!auPair) return false;
    if (_straight)
        return Engine::Vector3::Distance(auPair->GetTransform().Position(), _currentMoveTarget) <=
               STRAIGHT_ARRIVE;
    const Engine::NavMeshAgent* agent = auPair->GetAgent();
    if (!agent) return false;
    // While the agent has a path and still moves it hasn't arrived, however short the remaining
    // distance is.
    if (agent->HasPath() && agent->Velocity().SqrMagnitude() != 0.0f) return false;
    return agent->RemainingDistance() <= agent->StoppingDistance();
}

void ControllerAuPair::PlayAnimationIdle() {
    if (AuPair* auPair = _auPair.Get()) auPair->OnPlayIdleAnimation();
}

void ControllerAuPair::PlayAnimationWalk() {
    if (AuPair* auPair = _auPair.Get()) auPair->OnPlayWalkAnimation();
}

void ControllerAuPair::Dispose() {
    _subscriptions.Clear();
    _dollarEvents.Clear();
    _onDestinationReached.clear();
    // The timer names contain the assistant's object name, so they can only be formed while it
    // exists.
    if (_auPair) {
        Engine::Timers::Stop(UpdaterName(MOVE));
        Engine::Timers::Stop(UpdaterName(PLAY_ANIMATION_START));
    }
    // Replacing the pointer expires the weak copies held by the frame callbacks, so one that still
    // runs ends without touching the controller.
    _alive = std::make_shared<int>(0);
}
