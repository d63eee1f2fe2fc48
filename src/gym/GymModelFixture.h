#pragma once
// For the gym model's tests: a small gym made of real objects (seats, water
// spots, a bottle point, a wait point, an exit and named machines, built or
// not, each with its path and money pile), the model built over it with the
// fixture's own queue (so no guest is spawned), guests added by hand, and the
// trace of each guest's routing steps. With WithMoney() the machines pay real
// packs recorded by a dollar storage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "gym/BuildingMetaLocation.h"
#include "gym/BunchOfMoney.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/Dolars_FX.h"
#include "gym/GameHandleMeta.h"
#include "gym/Guest.h"
#include "gym/GymTestContent.h"
#include "gym/WaitingQueue.h"

class GymModelTest : public GymTestContent {
protected:
    static constexpr float BUSY = 6.0f;
    static constexpr const char* PACK = "Test/DollarPack";
    using State = Jolvek::Builnding::State;

    void SetUp() override {
        SetUpGym(R"({"_perSecondBreakGuest": 1000, "_waitingTakeAwayBottle": 1,
            "_perSecondAfterTakeBottle": 0.5, "_perSecondQueueRelocateBottle": 0.5,
            "_perSecondQueueRelocate": 0.5, "_timeMinBusy": 6, "_timeMaxBusy": 6, "_bottleMachineStart": 5,
            "_coolerCapacityCount": 10, "_percentSmileGuest": 0, "_timeLoadEndGuest": [1, 1],
            "_percentWorkStay": 60})");
        Modules::Saves::Saves::BuildTutorialNew().SetValue(10);
    }
    void TearDown() override {
        Engine::Templates::Unregister(PACK);
        GymTestContent::TearDown();
    }

    // The gym pays real money packs from here on: a pack template, a pile
    // zone per machine and the dollar storage given to the model.
    void WithMoney() {
        _withMoney = true;
        Engine::Templates::Register(PACK, [](Engine::Scene& scene) {
            auto* root = Engine::GameObject::Create("DollarPack", &scene);
            root->AddComponent<Dolars_FX>();
            return root;
        });
    }

    // The gym: three seats along +x, three water spots along +z (front spot
    // first), the bottle point beyond them, the wait point beside it, and the
    // machines built, each with a path from the wait point to its seat.
    // The manager gives the settings and the template of the guests put back
    // on their machines; the queue and the model are the fixture's own, so no
    // guest is spawned.
    GameHandleMeta& MakeGym(std::vector<std::string> machines, bool built = true) {
        auto& meta = Engine::GameObject::Create("GameHandleMeta")->AddComponent<GameHandleMeta>();
        meta._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
        for (int i = 0; i < 3; ++i)
            meta._waitingQueueTransforms.push_back({Point("Seat", {2.0f * float(i + 1), 0.0f, 0.0f}),
                                                    Point("SeatEnd", {2.0f * float(i + 1), 0.0f, 0.0f})});
        for (int i = 0; i < 3; ++i)
            meta._waitingQueueBottleTransforms.push_back(Point("Spot", {0.0f, 0.0f, 3.0f - float(i)}));
        meta._EntrancePosition = Point("Entrance", {0.0f, 0.0f, 0.0f});
        meta._waterMachinePoint = Point("BottlePoint", {0.0f, 0.0f, 4.0f});
        meta._waterMachinePointWait = Point("WaitPoint", {2.0f, 0.0f, 4.0f});
        meta._exitPosition = Point("Exit", {-4.0f, 0.0f, 0.0f});
        meta._waterMachine = &Engine::GameObject::Create("WaterMachine")->AddComponent<WaterMachine>();
        if (_withMoney) {
            meta._storage = &Engine::GameObject::Create("Storage")->AddComponent<BunchOfMoneyStorage>();
            meta._storage->_pfMoney = PACK;
        }
        int id = 1;
        for (const std::string& name : machines) {
            auto* root = Engine::GameObject::Create(name);
            root->GetTransform().SetPosition({4.0f + float(id), 0.0f, 6.0f});
            auto& view = root->AddComponent<Jolvek::Builnding>();
            auto& machine = root->AddComponent<Jolvek::BuildingComponent>();
            machine._id = id++;
            machine._guestBuilding = Point("GuestSeat", root->GetTransform().Position());
            machine._packMoney = &Engine::GameObject::Create("MoneyPile")->AddComponent<BunchOfMoney>();
            if (_withMoney) {
                machine._packMoney->dollarsTemplate = PACK;
                machine._packMoney->zone = Point("MoneyZone", root->GetTransform().Position());
            }
            machine.Active(50, 1, BUSY, 10.0f, TypeCurrency::Dollar);
            if (built) machine.Completed();
            (void)view;
            auto& path = Engine::GameObject::Create("GuestPath")->AddComponent<Engine::SmoothPath>();
            path.SetWaypoints({{{2.0f, 0.0f, 4.0f}}, {root->GetTransform().Position()}});
            meta._trainerDollyPositionList.push_back({&path, &machine});
        }
        meta.GuestTemplates = GUEST;
        return meta;
    }
    BuildingMetaLocation& Build(GameHandleMeta& meta) {
        std::vector<Engine::Vector3> spots;
        for (const auto& spot : meta._waitingQueueBottleTransforms) spots.push_back(spot->Position());
        _queue = std::make_unique<WaitingQueue>(meta.GetGameObject().GetScene(), meta._waitingQueueTransforms,
                                                spots, meta._EntrancePosition.Get());
        _model = std::make_unique<BuildingMetaLocation>(
            *_queue, meta._trainerDollyPositionList, spots, meta._metaConfig.Get(), meta._storage.Get(),
            meta._waterMachine.Get(), nullptr, meta._exitPosition.Get(), meta._waterMachinePoint.Get(),
            meta._waterMachinePointWait.Get());
        return *_model;
    }
    static Engine::Transform* Point(const std::string& name, Engine::Vector3 at) {
        auto* go = Engine::GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        return &go->GetTransform();
    }
    // A guest standing just before the entrance, added to the queue.
    std::shared_ptr<ControllerGuest> AddGuest(float distance = 1.0f) {
        auto* go = Engine::GameObject::Create("Guest_" + std::to_string(++_guests));
        go->GetTransform().SetPosition({0.0f, 0.0f, -distance});
        auto& body = go->AddComponent<Guest>();
        body._worldUIError = Engine::GameObject::CreateChild("WorldUIError", go->GetTransform());
        body._worldUIError->SetActive(false);
        body._worldUIBottle = Engine::GameObject::CreateChild("WorldUIBottle", go->GetTransform());
        body._worldUIBottle->SetActive(false);
        auto guest = std::make_shared<ControllerGuest>(body);
        _queue->AddGuest(guest);
        return guest;
    }
    // The routing steps of one guest, in order.
    std::vector<std::string> StepsOf(const std::string& guest) {
        std::vector<std::string> out;
        for (const auto& line : Driver().TraceOf("gym"))
            if (line.value("guest", "") == guest && line["event"] != "spawn") out.push_back(line["event"]);
        return out;
    }
    static std::shared_ptr<SaveFacilityDatas> Saved() {
        return Modules::Saves::Serializer::Load<SaveFacilityDatas>(BuildingMetaLocation::DATA_TRAINING_SAVE);
    }
    static Jolvek::BuildingComponent& Machine(const char* name) {
        return *Engine::GameObject::Find(name)->GetComponent<Jolvek::BuildingComponent>();
    }
    // Everything of the gym destroyed, as when its scene is unloaded.
    void UnloadGym() {
        _model.reset();
        _queue.reset();
        for (Engine::GameObject* go : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            Engine::Object::Destroy(go);
        StepFrame();
    }

    std::unique_ptr<WaitingQueue> _queue;
    std::unique_ptr<BuildingMetaLocation> _model;
    int _guests = 0;
    bool _withMoney = false;
};
