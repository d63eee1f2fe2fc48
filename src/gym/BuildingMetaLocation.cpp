/*
 * Moves guests through the gym: from a water spot to the bottle point, on to a free training
 * machine and then to the exit. The constructor restores saved trainings and subscribes to the
 * queue, the water machine and the machines' builds. Those events start the TrySend methods, which
 * return without effect when a place or a guest is lacking and get another chance on a later
 * event. Walks, timers and trainings end in callbacks that hold the guest weakly and pass it to
 * the next step. Dispose ends the routing through the shared _alive flag and the subscriptions.
 */
#include "gym/BuildingMetaLocation.h"

#include <cmath>
#include <exception>

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Timers.h"
#include "gym/GameHandleMeta.h"
#include "gym/Guest.h"
#include "gym/LocationEvents.h"
#include "gym/WaitingQueue.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

std::string NameOf(const ControllerGuest& guest) {
    return guest.GetName();
}

std::string NameOf(const Jolvek::BuildingComponent* building) {
    return building ? building->GetGameObject().Name() : std::string();
}

Engine::TimerOptions On(Engine::Scene* scene, const ControllerGuest& guest, const char* name = "") {
    Engine::TimerOptions options;
    options.name = name;
    options.scene = scene;
    options.owner = guest.GetGuest() ? &guest.GetGuest()->GetGameObject() : nullptr;
    return options;
}

}  // namespace

// The order of the body counts: the save is loaded and shared before the machines are made, the
// machines are made before the offline pass, and the queue's events are hooked up last, when what
// their handlers use exists.
BuildingMetaLocation::BuildingMetaLocation(WaitingQueue& waitingQueue,
                                           std::vector<SmoothPathTranier> trainers,
                                           std::vector<Engine::Vector3> spots, Jolvek::MetaConfig* metaConfig,
                                           BunchOfMoneyStorage* storage, WaterMachine* waterMachine,
                                           Fridge* fridge, Engine::Transform* exitPosition,
                                           Engine::Transform* waterMachinePoint,
                                           Engine::Transform* waterMachinePointWait)
    : _metaConfig(metaConfig),
      waitingQueue(&waitingQueue),
      _waterMachineWaitingQueue(std::make_shared<WaterMachineWaitingQueue>()),
      exitPosition(exitPosition),
      _waterMachinePoint(waterMachinePoint),
      _waterMachinePointWait(waterMachinePointWait),
      _storage(storage),
      _trainers(std::move(trainers)),
      _spots(std::move(spots)),
      _waterMachine(waterMachine),
      _fridge(fridge) {
    SaveFacilityDatas::Register();
    std::shared_ptr<SaveFacilityDatas> saved = Serializer::Load<SaveFacilityDatas>(DATA_TRAINING_SAVE);
    if (waterMachinePointWait) _waterMachineWaitingQueue->SetPosition(waterMachinePointWait->Position());

    for (const Engine::Vector3& spot : _spots)
        waterMachineList.push_back(std::make_shared<WaterMachineQueue>(spot));

    _countSaveBuilding = saved ? int(saved->facilityDataList.size()) : 0;
    Training::SaveDataTraining() = saved;

    for (const SmoothPathTranier& trainer : _trainers) {
        Jolvek::BuildingComponent* building = trainer.BuildingComponent.Get();
        auto training = std::make_shared<Training>(building, DATA_TRAINING_SAVE, exitPosition);
        training->SetSmoothPath(trainer.GuestPath.Get());
        if (building)
            _subscriptions += building->OnBuildingBuildComplete.Subscribe(
                [this](Jolvek::BuildingComponent&) { TrySendGuestToTrainer(); });
        // The machine joins the list before its guest is loaded, because LoadFacilityGuest looks
        // up its shared pointer there. Otherwise the callback at the end of the training would
        // find no machine and do nothing.
        trainingList.push_back(training);
        if (training->IsLoadSave()) LoadFacilityGuest(*training, false);
    }

    LoadOfflineMoneyForTraining();
    // The packs lying since the last visit (the storage loaded them when it was created).
    if (BunchOfMoneyStorage* money = _storage.Get()) {
        money->Init();
        money->ToCheckDollarGround();
    }

    // Built after the offline pass, which changes the count the machine starts from.
    _waterMachineController = std::make_unique<WaterMachineController>(metaConfig, waterMachine);
    if (fridge) _fridgeController = std::make_unique<FridgeController>(fridge);

    // In this body waitingQueue is the reference parameter, which hides the member pointer of the
    // same name used in the other methods.
    _subscriptions += waitingQueue.OnGuestArrivedAtFrontOfQueueForWater.Subscribe(
        [this](const GuestArrivedAtQueueForWaterArgs& e) {
            if (e.guestWaiting) ClearGuestToBottle(*e.guestWaiting);
        });
    _subscriptions +=
        waitingQueue.OnGuestArrivedAtFrontOfQueueBottle.Subscribe([this] { TrySendGuestToBottle(nullptr); });
    _subscriptions += waitingQueue.OnGuestRelocatePositionForWater.Subscribe(
        [this](const GuestRelocatePositionForWaterArgs& e) { OnRelocatePositionForWater(e); });
    _subscriptions += _waterMachineController->OnAddedBottleInWaterMachine.Subscribe(
        [this] { OnAddedBottleInWaterMachine(); });
    _subscriptions +=
        LocationEvents::OnActivetadeAllTraining.Subscribe([this] { OnActivetadeAllTraining(); });
}

// Takes effect once; later calls return at the flag. The flag drops first so that the TrySend
// methods that test it start nothing while the rest is taken down.
void BuildingMetaLocation::Dispose() {
    if (!*_alive) return;
    *_alive = false;
    _subscriptions.Clear();
    if (_fridgeController) _fridgeController->Dispose();
    if (_waterMachineController) _waterMachineController->Dispose();
    try {
        for (Guest* guest : Engine::GameObject::FindObjectsOfType<Guest>(true))
            Engine::Timers::Stop("Move" + guest->GetGameObject().Name());
    } catch (const std::exception& e) {
        Engine::Log::Errorf("BuildingMetaLocation: stopping the guests' walks failed: {}", e.what());
    }
}

// Routing ---------------------------------------------------------------------

void BuildingMetaLocation::TrySendGuestToBottle(std::shared_ptr<ControllerGuest> guest) {
    // There are two ways in: a given guest gets the first empty spot, while null means the head of
    // the queue, which gets the spot right behind the last one taken. Nothing is sent while the
    // queue is relocating.
    if (!*_alive || waitingQueue->IsRelocate()) return;
    std::shared_ptr<Facility> spot;
    if (guest) {
        spot = GetEmptyFacility(waterMachineList);
        if (!spot) return;
    } else {
        spot = GetEmptyFacilityLast(waterMachineList);
        if (!spot) return;
        try {
            guest = waitingQueue->GetFirstInQueue();
        } catch (const std::exception& e) {
            Engine::Log::Errorf("BuildingMetaLocation: taking the head of the queue failed: {}", e.what());
            return;
        }
        if (!guest) return;
    }
    if (guest->IsTakeAwayBottle()) {
        RetrySendGuestToBottle();
        return;
    }
    _countGoobottle = 0;
    // The spot is taken before the walk begins, so a call made meanwhile sees it as occupied.
    spot->SetGuest(guest);
    GameHandleMeta::TraceGym("toWater", {{"guest", NameOf(*guest)}, {"spot", SpotIndex(spot.get())}});
    guest->MoveTo(spot->GetPosition(), nullptr, Alive([this, weak = std::weak_ptr<ControllerGuest>(guest)] {
                      if (auto g = weak.lock()) ArrivedAtSpot(g);
                  }));
}

void BuildingMetaLocation::RetrySendGuestToBottle() {
    if (_countGoobottle <= 2) TrySendGuestToBottle(nullptr);
    ++_countGoobottle;
}

// Decides what follows when a guest reaches its water spot; only an arrival at the front leads
// further. The guest sent for a bottle is the head of the bottle queue, which need not be the one
// that arrived.
void BuildingMetaLocation::ArrivedAtSpot(const std::shared_ptr<ControllerGuest>& guest) {
    const std::shared_ptr<Facility> front = FrontSpot();
    std::shared_ptr<Facility> own;
    for (const auto& spot : waterMachineList)
        if (spot->GetGuest() == guest) {
            own = spot;
            break;
        }
    if (!front || !own) return;
    const Engine::Vector3 d = own->GetPosition() - front->GetPosition();
    if (d.SqrMagnitude() >= SAME_POSITION) return;  // behind the front: it waits its turn
    // The guest stays at the front with its sign up, and OnAddedBottleInWaterMachine finds it
    // there when bottles come.
    if (_waterMachineController->IsEmpty()) {
        guest->WaitBottleOn();
        GameHandleMeta::TraceGym("noWater", {{"guest", NameOf(*guest)}});
        return;
    }
    // While the wait point is held by a guest without a machine, nobody else is sent for a bottle.
    if (_waterMachineWaitingQueue->GetGuest()) return;
    const std::shared_ptr<ControllerGuest> next = waitingQueue->GetFirstBottleInQueue();
    if (!next) return;
    if (!next->IsTakeAwayBottle() && !next->IsTakeWakeBottle())
        SendToBottlePoint(next, false);
    else
        RetrySendGuestToBottle();
}

// fromAddedBottles travels along to BottleTaken, where it decides which spot is cleared and when
// the wait point is taken.
void BuildingMetaLocation::SendToBottlePoint(const std::shared_ptr<ControllerGuest>& guest,
                                             bool fromAddedBottles) {
    GameHandleMeta::TraceGym("toBottle", {{"guest", NameOf(*guest)}});
    Engine::Vector3 point;
    if (_waterMachinePoint)
        point = _waterMachinePoint->Position();
    else if (const Guest* body = guest->GetGuest())
        point = body->GetTransform().Position();
    guest->MoveTo(point, nullptr,
                  Alive([this, weak = std::weak_ptr<ControllerGuest>(guest), fromAddedBottles] {
                      if (auto g = weak.lock()) TakeBottle(g, fromAddedBottles);
                  }));
}

void BuildingMetaLocation::TakeBottle(const std::shared_ptr<ControllerGuest>& guest, bool fromAddedBottles) {
    // The outer lambda borrows the parameters by reference, so it counts on being run before
    // TakeBottle returns. The timer's callback runs later and therefore copies the flag and a weak
    // pointer.
    guest->PlayAnimationBottle([&] {
        waitingQueue->ClearGuestBottle();
        const float seconds = _metaConfig ? _metaConfig->WaitingTakeAwayBottle() : 0.0f;
        Engine::Timers::After(seconds,
                              Alive([this, weak = std::weak_ptr<ControllerGuest>(guest), fromAddedBottles] {
                                  if (auto g = weak.lock()) BottleTaken(g, fromAddedBottles);
                              }),
                              On(waitingQueue->GetScene(), *guest));
    });
}

void BuildingMetaLocation::BottleTaken(const std::shared_ptr<ControllerGuest>& guest, bool fromAddedBottles) {
    const std::shared_ptr<Facility> machine = GetEmptyFacility(trainingList);
    guest->WaitBottleOff();
    _waterMachineController->TakeAwayBottle();
    guest->TakeAwayBottle();
    GameHandleMeta::TraceGym("bottle", {{"guest", NameOf(*guest)},
                                        {"bottles", _waterMachineController->Count()},
                                        {"machineFree", machine != nullptr}});
    if (machine) {
        OnAddnewGirl.Invoke();
        // After a refill the front spot is cleared, whoever stands there; otherwise the spot that
        // holds this guest.
        if (fromAddedBottles) {
            if (const auto front = FrontSpot()) front->ClearGuest(true);
        } else {
            ClearFacility(waterMachineList, guest.get());
        }
        TrySendGuestToTrainer();
        return;
    }
    // No machine is free: the guest waits at the wait point, its water spot kept.
    GameHandleMeta::TraceGym("waitMachine", {{"guest", NameOf(*guest)}});
    // After a refill the wait point is reserved before the walk, otherwise on arrival. While it is
    // held, ArrivedAtSpot and TrySendGuestBottleWater send nobody.
    if (fromAddedBottles) _waterMachineWaitingQueue->SetGuest(guest);
    const Engine::Vector3 wait = _waterMachinePointWait ? _waterMachinePointWait->Position()
                                                        : _waterMachineWaitingQueue->GetPosition();
    guest->MoveTo(wait, nullptr, Alive([this, weak = std::weak_ptr<ControllerGuest>(guest)] {
                      auto g = weak.lock();
                      if (!g) return;
                      g->ErrorBottleState();
                      g->WaitQuestionOn();
                      _waterMachineWaitingQueue->SetGuest(g);
                  }));
}

// A refill is offered to the front guest. If that guest already has a bottle, what it lacks is a
// machine, so that is tried instead.
void BuildingMetaLocation::OnAddedBottleInWaterMachine() {
    const std::shared_ptr<Facility> front = FrontSpot();
    const std::shared_ptr<ControllerGuest> guest = front ? front->GetGuest() : nullptr;
    if (!guest) return;
    if (guest->IsTakeAwayBottle()) {
        TrySendGuestToTrainer();
        return;
    }
    if (_waterMachineController->IsEmpty()) return;
    ClearFacility(waterMachineList, guest.get());
    TrySendGuestBottleWater(guest);
}

// The guest passed in just gets the sign when there is no water. The one who walks is the head of
// the bottle queue, sent with the refill mark set.
void BuildingMetaLocation::TrySendGuestBottleWater(std::shared_ptr<ControllerGuest> guest) {
    if (_waterMachineController->IsEmpty()) {
        if (guest) guest->WaitBottleOn();
        return;
    }
    if (_waterMachineWaitingQueue->GetGuest()) return;
    const std::shared_ptr<ControllerGuest> next = waitingQueue->GetFirstBottleInQueue();
    if (!next) return;
    if (!next->IsTakeAwayBottle())
        SendToBottlePoint(next, true);
    else
        RetrySendGuestToBottle();
}

// Sends at most one guest per call, and only when a machine is free and a guest already has a
// bottle, so any event that may have changed either can call it.
void BuildingMetaLocation::TrySendGuestToTrainer() {
    if (!*_alive) return;
    const auto machine = std::static_pointer_cast<Training>(GetEmptyFacility(trainingList));
    if (!machine) return;
    std::shared_ptr<ControllerGuest> guest = waitingQueue->GetFirstBottleInQueue();
    if (!guest) return;
    // If the head of the bottle queue has no bottle yet, another guest that has one goes first, so
    // the free machine does not stand idle.
    if (!guest->IsTakeAwayBottle()) {
        guest = waitingQueue->FindBottleGuest();
        if (!guest) return;
    }
    guest->WaitQuestionOff();
    ClearFacility(waterMachineList, guest.get());
    // Stopping the pending timer before setting it again turns several departures in a row into
    // one relocation, timed from the last. When the relocation ends this method runs again and can
    // fill the next free machine.
    Engine::Timers::Stop(RELOCATE_GUEST_ALL);
    Engine::TimerOptions relocate;
    relocate.name = RELOCATE_GUEST_ALL;
    relocate.scene = waitingQueue->GetScene();
    Engine::Timers::After(_metaConfig ? _metaConfig->PerSecondAfterTakeBottle() : 0.0f, Alive([this] {
                              waitingQueue->RelocateGuestAll(Alive([this] { TrySendGuestToTrainer(); }));
                          }),
                          relocate);
    // The machine takes the guest before the wait point and the queue let go. The callbacks below
    // hold it weakly, so the machine is what keeps it alive during the walk.
    machine->SetGuest(guest);
    machine->SaveData();
    _waterMachineWaitingQueue->ClearGuest(guest.get());
    waitingQueue->ClearGuestQueue(*guest);

    Jolvek::BuildingComponent* building = machine->Building();
    GameHandleMeta::TraceGym("toMachine", {{"guest", NameOf(*guest)}, {"machine", NameOf(building)}});
    // A chain of walk, exercise animation and timed training. The stages ask for the guest and the
    // building afresh, because either may be gone by then, which ends the chain. In the last stage
    // only a missing guest does so; a missing building still lets the guest leave.
    auto train = Alive([this, weak = std::weak_ptr<ControllerGuest>(guest), machine] {
        auto g = weak.lock();
        Jolvek::BuildingComponent* b = machine->Building();
        if (!g || !b) return;
        g->PlayAnimationTraining(*b, Alive([this, weak, machine] {
            auto g2 = weak.lock();
            Jolvek::BuildingComponent* b2 = machine->Building();
            if (!g2 || !b2) return;
            GameHandleMeta::TraceGym("train", {{"guest", NameOf(*g2)}, {"machine", NameOf(b2)}});
            g2->BusyGuestTraining(
                [b2] { b2->SetGuest(); }, Alive([this, weak, machine] {
                    auto g3 = weak.lock();
                    Jolvek::BuildingComponent* b3 = machine->Building();
                    if (!g3) return;
                    GameHandleMeta::TraceGym("trained", {{"guest", NameOf(*g3)}, {"machine", NameOf(b3)}});
                    // The machine is emptied before the next search, so the same call can give it
                    // away again. g3 still holds the guest for LeaveGym.
                    machine->ClearGuest(true);
                    TrySendGuestToTrainer();
                    LeaveGym(g3, b3);
                }),
                *b2, 0.0f);
        }));
    });
    if (Engine::SmoothPath* path = machine->GetSmoothPath())
        guest->MoveToDollyTrack(*path, std::move(train));
    else
        guest->MoveTo(machine->GetPosition(), nullptr, std::move(train));
}

// With MetaMoney the building is asked for the money; otherwise a roll may make the guest smile.
// At 30 percent a roll of 30 still smiles and 31 does not. Without a config neither happens.
void BuildingMetaLocation::LeaveGym(const std::shared_ptr<ControllerGuest>& guest,
                                    Jolvek::BuildingComponent* building) {
    if (_metaConfig && _metaConfig->MetaMoney()) {
        if (building) building->GetMoney();
    } else {
        const int roll = Engine::Random::Shared().Range(0, 101);
        if (_metaConfig && _metaConfig->PercentSmileGuest() >= float(roll)) guest->MoveSmile();
    }
    Engine::Transform* exit = exitPosition.Get();
    if (!exit) {
        if (Guest* body = guest->GetGuest()) body->ExitGuestToGym();
        return;
    }
    // The guest's spot and machine have let go of it and the callback is weak, so this list keeps
    // it alive until it reaches the exit, where the entry is erased.
    _leaving.push_back(guest);
    GameHandleMeta::TraceGym("leave", {{"guest", NameOf(*guest)}});
    guest->MoveToMeshAgent(
        *exit, Alive([this, weak = std::weak_ptr<ControllerGuest>(guest)](Guest& body, Engine::Transform*) {
            body.ExitGuestToGym();
            if (auto g = weak.lock()) std::erase(_leaving, g);
        }));
}

void BuildingMetaLocation::ClearGuestToBottle(const WaitingQueue_GuestAI& guestAI) {
    const std::shared_ptr<ControllerGuest>& guest = guestAI.GetGuest();
    ClearFacility(waterMachineList, guest.get());
    TrySendGuestToBottle(guest);
}

// Clearing the old spot first makes it a candidate too: a guest at spot 2 moves to spot 0 if that
// is empty, and gets its own spot back if nothing nearer is. No callback is passed, so this walk
// does not end in ArrivedAtSpot.
void BuildingMetaLocation::OnRelocatePositionForWater(const GuestRelocatePositionForWaterArgs& e) {
    if (!e.guestWaiting) return;
    const std::shared_ptr<ControllerGuest>& guest = e.guestWaiting->GetGuest();
    if (!guest) return;
    ClearFacility(waterMachineList, guest.get());
    const std::shared_ptr<Facility> spot = GetEmptyFacility(waterMachineList);
    if (!spot) return;
    spot->SetGuest(guest);
    guest->MoveTo(spot->GetPosition());
}

// Reads the entries again and restores their guests in debug mode, where a guest that finishes is
// removed on the spot instead of going through LeaveGym.
void BuildingMetaLocation::OnActivetadeAllTraining() {
    for (const auto& facility : trainingList) {
        auto& training = static_cast<Training&>(*facility);
        training.Reload();
        if (training.IsLoadSave()) LoadFacilityGuest(training, true);
    }
}

// Saved guests -----------------------------------------------------------------

void BuildingMetaLocation::LoadFacilityGuest(Training& training, bool isDebug) {
    // Puts a saved guest back on its machine, or clears the entry when the machine is not built,
    // the guest is not kept or no guest can be made.
    Jolvek::BuildingComponent* building = training.Building();
    Jolvek::Builnding* view = building ? building->Builnding() : nullptr;
    if (!view || !Jolvek::Builnding::IsBuilt(view->state)) {
        // An entry of a machine that is not built holds no guest.
        training.ClearData();
        return;
    }
    const float elapsed = GameHandleMeta::SecondsSince(training.TimeStartBusy(), Engine::Clock::UtcNow());
    const float busy = view->TimeBusy();
    float done = elapsed;
    // The training would be over by now, or the tutorial stands at step 6. The guest is either
    // dropped or given a short remainder: with a busy time of 60 and a rest of 5, done becomes 55
    // and five seconds are left.
    if (elapsed > busy || Saves::BuildTutorialNew().Value() == 6) {
        const Engine::Vector2 range = _metaConfig ? _metaConfig->TimeLoadEndGuest() : Engine::Vector2{};
        const float rest = Engine::Random::Shared().Range(range.x, range.y);
        // Truncated in float: with no entry counted at construction (the
        // developer command) the share is infinite rather than undefined.
        const float share =
            _countcurrentSaveBuilding == 0
                ? 1.0f
                : std::trunc(float(_countcurrentSaveBuilding) / float(_countSaveBuilding) * 100.0f);
        // With four saved entries that are all over and a limit of 50, the shares run 1, 25, 50
        // and 75: three guests stay and the fourth machine is cleared. Without a config the limit
        // is 0, so none stays.
        if (share > (_metaConfig ? _metaConfig->PercentWorkStay() : 0.0f)) {
            training.ClearGuestLoad(false);
            building->ClearGuest(false);
            GameHandleMeta::TraceGym("restore", {{"machine", training.Name()}, {"guest", false}});
            return;
        }
        ++_countcurrentSaveBuilding;
        done = busy - rest;
    }

    GameHandleMeta* meta = GameHandleMeta::Instance();
    Engine::Transform* seat = building->GuestBuilding();
    Engine::GameObject* go = meta ? Engine::Instantiate(meta->GuestTemplates) : nullptr;
    Guest* body = go ? go->GetComponent<Guest>() : nullptr;
    if (!body) {
        Engine::Log::Error("BuildingMetaLocation: no guest template; the saved training is cleared");
        if (go) Engine::Object::Destroy(go);
        training.ClearGuestLoad(false);
        return;
    }
    const Engine::Transform& at = seat ? *seat : building->GetTransform();
    go->GetTransform().SetPosition(at.Position());
    go->GetTransform().SetRotation(at.Rotation());
    go->SetTag(Guest::USED_TAG);
    go->SetName(meta->GetName());
    auto guest = std::make_shared<ControllerGuest>(*body);
    training.SetGuest(guest);
    GameHandleMeta::TraceGym("restore",
                             {{"machine", training.Name()}, {"guest", guest->GetName()}, {"done", done}});
    guest->PlayAnimationTraining(*building);
    // The callback needs shared ownership of the machine, which the reference cannot give, so the
    // entry with the same address is looked up in the list.
    std::shared_ptr<Training> machine;
    for (const auto& facility : trainingList)
        if (facility.get() == &training) machine = std::static_pointer_cast<Training>(facility);
    guest->BusyGuestTraining(
        [building] { building->SetGuest(); },
        Alive([this, weak = std::weak_ptr<ControllerGuest>(guest), machine, isDebug] {
            auto g = weak.lock();
            if (!g || !machine) return;
            Jolvek::BuildingComponent* b = machine->Building();
            GameHandleMeta::TraceGym("trained", {{"guest", NameOf(*g)}, {"machine", NameOf(b)}});
            machine->ClearGuestLoad(true);
            if (isDebug) {
                if (b) b->ClearGuest(true);
                if (Guest* gb = g->GetGuest()) Engine::Object::Destroy(&gb->GetGameObject());
                TrySendGuestToTrainer();
                return;
            }
            TrySendGuestToTrainer();
            LeaveGym(g, b);
        }),
        *building, done);
}

// Lists ------------------------------------------------------------------------

void BuildingMetaLocation::ClearFacility(const FacilityList& list, const ControllerGuest* guest) {
    // Without this check a null guest would match the first empty facility, whose guest is null as
    // well.
    if (!guest) return;
    for (const auto& facility : list)
        if (facility->GetGuest().get() == guest) {
            facility->ClearGuest(true);
            return;
        }
}

std::shared_ptr<Facility> BuildingMetaLocation::GetEmptyFacility(const FacilityList& list) {
    for (const auto& facility : list)
        if (facility->IsEmpty()) return facility;
    return nullptr;
}

// Walks back from the end and stops at the first taken place, so a gap further forward is ignored.
// With places taken, empty, taken, empty, empty it returns index 3; if the last place is taken it
// returns null.
std::shared_ptr<Facility> BuildingMetaLocation::GetEmptyFacilityLast(const FacilityList& list) {
    std::shared_ptr<Facility> found;
    for (auto it = list.rbegin(); it != list.rend() && (*it)->IsEmpty(); ++it) found = *it;
    return found;
}

std::shared_ptr<Facility> BuildingMetaLocation::FrontSpot() const {
    return waterMachineList.empty() ? nullptr : waterMachineList.front();
}

int BuildingMetaLocation::SpotIndex(const Facility* spot) const {
    for (size_t i = 0; i < waterMachineList.size(); ++i)
        if (waterMachineList[i].get() == spot) return int(i);
    return -1;
}
