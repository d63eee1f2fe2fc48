// The assistant: hiring (free first, then only through the hire video's own
// payout, once per request), the hire's countdown and its record across
// visits, and the work loop (bottles below the water machine's fill mark,
// else the nearest packs, else patrol; a pack taken meanwhile, the machine
// running empty, a walk replaced before it arrives).
#include "gym/AuPair.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/ControllerAuPair.h"
#include "gym/Fridge.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationEvents.h"
#include "gym/WaterMachine.h"
#include "services/AdGateTestFixture.h"

using Engine::GameObject;
using Engine::Vector3;
using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

const Vector3 HOME{0.0f, 0.0f, 0.0f};
const Vector3 FRIDGE{6.0f, 0.0f, 0.0f};
const Vector3 MACHINE{-6.0f, 0.0f, 0.0f};

class AssistantTest : public Jolvo::Testing::AdGateTest {
protected:
    void SetUp() override {
        AdGateTest::SetUp();
        _config.SetTimeBuy(5);
        _config.SetAuPairBottleSizeCount(3);
        _config.SetAuPairWaitingTakeAwayBottle(0.5f);
    }
    void TearDown() override {
        _controller.reset();
        AdGateTest::TearDown();
    }

    // The assistant at home, without an agent (its walks go straight), with
    // two patrol points, and its controller over the water machine and the fridge.
    AuPair& MakeAssistant() {
        auto* home = GameObject::Create("Home");
        home->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        auto* root = GameObject::Create("AuPair");
        auto& rb = root->AddComponent<Engine::Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
        root->AddComponent<Engine::CapsuleCollider>().SetRadius(0.3f);
        auto& auPair = root->AddComponent<AuPair>();
        auPair._positionStart = &home->GetTransform();
        auPair._goals = {{0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, -4.0f}};
        auPair._uiWorldBuy = GameObject::Create("UIWorldBuy");
        auPair._assistanceInfoPanel = GameObject::Create("Info");
        auPair._assistanceTime = &GameObject::Create("Time")->AddComponent<Engine::Text>();
        StepFrame();
        _controller = std::make_unique<ControllerAuPair>(&auPair);
        _controller->InitAuPair(&_config, _machine, _waterPoint, _machinePoint);
        return auPair;
    }
    // The water machine (room for 10, marked below its fill mark) and the
    // fridge, each with its area; the bottles put in are counted.
    void MakeWater() {
        auto* fridge = GameObject::Create("Fridge");
        fridge->GetTransform().SetPosition(FRIDGE);
        fridge->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        fridge->AddComponent<Fridge>();
        auto* machine = GameObject::Create("WaterMachine");
        machine->GetTransform().SetPosition(MACHINE);
        machine->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        _machine = &machine->AddComponent<WaterMachine>();
        _machine->SetMaxBottle(10);
        tokens += _machine->OnUpdateBottleMachine.Subscribe(
            [this](const WaterMachine::OnWaterBottleEventArgs& e) { _bottlesIn.push_back(e.Bottle); });
        _waterPoint = &GameObject::Create("WaterPoint")->GetTransform();
        _waterPoint->SetPosition(FRIDGE);
        _machinePoint = &GameObject::Create("WaterMachinePoint")->GetTransform();
        _machinePoint->SetPosition(MACHINE);
    }
    BunchOfMoneyStorage& MakeStorage() {
        auto& storage = GameObject::Create("Storage")->AddComponent<BunchOfMoneyStorage>();
        StepFrame();
        return storage;
    }
    static DollarData Pack(const char* guid, Vector3 at) {
        DollarData d;
        d.guid = guid;
        d.idTraining = 1;
        d.positionDollar = at;
        d.Cost = 15;
        return d;
    }
    std::vector<std::string> GymEvents(const char* event) {
        std::vector<std::string> out;
        for (const auto& line : Driver().TraceOf("gym"))
            if (line["event"] == event) out.push_back(line.dump());
        return out;
    }
    std::string TimeLeft(const AuPair& auPair) { return auPair._assistanceTime->GetText(); }

    Jolvek::MetaConfig _config;
    std::unique_ptr<ControllerAuPair> _controller;
    WaterMachine* _machine = nullptr;
    Engine::Transform* _waterPoint = nullptr;
    Engine::Transform* _machinePoint = nullptr;
    std::vector<int> _bottlesIn;
};

TEST_F(AssistantTest, TheFirstHireIsFreeLaterOnesOnlyThroughTheirOwnVideo) {
    Start();
    AuPair& auPair = MakeAssistant();
    EXPECT_FALSE(auPair.IsBuy());
    auPair.OnBuyAuPairAds();
    EXPECT_TRUE(auPair.IsBuy());
    EXPECT_FALSE(auPair.IsAds());
    EXPECT_EQ(Saves::BuyAssistance().Value(), 1);
    auto record = Serializer::Load<AuPairData>(AuPair::DATA_AUPAIR_SAVE);
    ASSERT_NE(record, nullptr);
    EXPECT_NEAR(Engine::Clock::Now().SecondsSince(record->TimeBusy), 0.0, 1.0);
    EXPECT_TRUE(auPair._assistanceInfoPanel->ActiveSelf());
    EXPECT_FALSE(auPair._uiWorldBuy->ActiveSelf());

    // The developer hook ends it; the assistant walks home and waits again.
    LocationEvents::OnDebugUpTimeAssistance.Invoke();
    EXPECT_FALSE(auPair.IsBuy());
    EXPECT_FALSE(Serializer::IsFileExist(AuPair::DATA_AUPAIR_SAVE));
    StepSeconds(1.0f);
    EXPECT_TRUE(auPair._uiWorldBuy->ActiveSelf());

    // The next hire asks for the hire video; a skipped one and another feature's paid one hire nobody.
    LoadRewarded();
    auPair.OnBuyAuPairAds();
    EXPECT_TRUE(auPair.IsAds());
    WatchRewarded(false);
    EXPECT_FALSE(auPair.IsBuy());
    LoadRewarded();
    auPair.OnBuyAuPairAds();
    int otherPaid = 0;
    AdvertisingAdapter::Instance()->ShowRewardedVideo([&otherPaid] { ++otherPaid; }, "other_feature");
    WatchRewarded(true);
    EXPECT_EQ(otherPaid, 1);
    EXPECT_FALSE(auPair.IsBuy());
    EXPECT_TRUE(auPair.IsAds());

    // Asked twice, the hire's own paid video grants it once.
    LoadRewarded();
    auPair.OnBuyAuPairAds();
    auPair.OnBuyAuPairAds();
    WatchRewarded(true);
    EXPECT_TRUE(auPair.IsBuy());
    EXPECT_FALSE(auPair.IsAds());
    EXPECT_EQ(Saves::BuyAssistance().Value(), 2);
    EXPECT_EQ(GymEvents("hired").size(), 2u);
}

TEST_F(AssistantTest, TheHireCountsDownAndEndsAtHome) {
    Start();
    _config.SetTimeBuy(1);
    AuPair& auPair = MakeAssistant();
    EXPECT_EQ(auPair.TimeBuy(), 1);
    auPair.OnBuyAuPairAds();
    StepFrame();
    EXPECT_EQ(TimeLeft(auPair), "0:59");  // a frame into the minute
    StepSeconds(15.5f);
    EXPECT_EQ(TimeLeft(auPair), "0:44");
    StepSeconds(45.0f);
    EXPECT_FALSE(auPair.IsBuy());
    EXPECT_FALSE(Serializer::IsFileExist(AuPair::DATA_AUPAIR_SAVE));
    EXPECT_FALSE(auPair._assistanceInfoPanel->ActiveSelf());
    EXPECT_EQ(AuPair::FormatRemaining(300.0f), "5:00");
    EXPECT_EQ(AuPair::FormatRemaining(245.0f), "4:05");
    EXPECT_EQ(AuPair::FormatRemaining(-0.5f), "0:00");
}

struct ReturnCase {
    const char* what;
    double hiredAgo;  // seconds before the entry
    bool working;
    const char* timeLeft;
    int hiresAfter;  // Saves.BuyAssistance after the entry, from 0
};

TEST_F(AssistantTest, ASavedHireRunsOnAcrossVisits) {
    const ReturnCase cases[] = {
        {"two minutes into a five-minute hire", 120.0, true, "2:59", 1},
        {"a hire that ran out while away", 360.0, false, "", 1},
        {"a record far older than the free hire's memory", 250.0 * 86400.0, false, "", 0},
    };
    for (const ReturnCase& c : cases) {
        AuPairData::Register();
        Saves::BuyAssistance().SetValue(0);
        AuPairData record;
        record.TimeBusy = Engine::Clock::Now().AddSeconds(-c.hiredAgo);
        ASSERT_TRUE(Serializer::Save(AuPair::DATA_AUPAIR_SAVE, record));
        AuPair& auPair = MakeAssistant();
        StepFrame();
        EXPECT_EQ(auPair.IsBuy(), c.working) << c.what;
        EXPECT_EQ(_controller->IsBuy(), c.working) << c.what;
        EXPECT_EQ(Serializer::IsFileExist(AuPair::DATA_AUPAIR_SAVE), c.working) << c.what;
        EXPECT_EQ(Saves::BuyAssistance().Value(), c.hiresAfter) << c.what;
        if (c.working) {
            EXPECT_EQ(TimeLeft(auPair), c.timeLeft) << c.what;
        }
        _controller.reset();
        Engine::Object::Destroy(&auPair.GetGameObject());
        StepFrame();
    }
}

TEST_F(AssistantTest, BelowTheFillMarkItFetchesBottlesElseCollectsTheNearestPacksThenPatrols) {
    MakeWater();
    BunchOfMoneyStorage& storage = MakeStorage();
    Saves::BuyAssistance().SetValue(1);
    Saves::ForceRewardedAds().SetValue(1);
    AuPair& auPair = MakeAssistant();
    auPair.OnBuyAuPairAds();
    ASSERT_TRUE(auPair.IsBuy());
    // To the fridge (6 units at 2 a second), three bottles half a second apart, then to the machine.
    StepSeconds(3.85f);
    EXPECT_EQ(_controller->Inventory()->GetCountBottle(), 2);
    EXPECT_EQ(_controller->CurrentMoveTarget(), FRIDGE);
    StepSeconds(0.65f);
    EXPECT_EQ(_controller->Inventory()->GetCountBottle(), 3);
    EXPECT_TRUE(_controller->IsMoveWaterMachine());
    EXPECT_EQ(_controller->CurrentMoveTarget(), MACHINE);
    EXPECT_EQ(auPair.LastAnimation(), AnimationState::Assistant_RunBottle);
    // The machine takes them; it stays below its mark, so the assistant goes back for more.
    StepSeconds(6.6f);
    EXPECT_EQ(_bottlesIn, std::vector<int>{3});
    EXPECT_EQ(_controller->Inventory()->GetCountBottle(), 0);
    EXPECT_FALSE(_controller->IsMoveWaterMachine());
    EXPECT_EQ(_controller->CurrentMoveTarget(), FRIDGE);

    // At the mark the packs are the work: the nearest first, then the next, then the patrol.
    _machine->MoreThanAHalf();
    const Vector3 here = auPair.GetTransform().Position();
    storage.AddDollar(Pack("far", here + Vector3{0.0f, 0.1f, 3.0f}));
    storage.AddDollar(Pack("near", here + Vector3{0.0f, 0.1f, 1.0f}));
    EXPECT_EQ(_controller->CurrentMoveTarget(), here + Vector3(0.0f, 0.1f, 1.0f));
    StepSeconds(1.0f);
    EXPECT_EQ(_controller->CurrentMoveTarget(), here + Vector3(0.0f, 0.1f, 3.0f));
    StepSeconds(1.5f);
    EXPECT_TRUE(storage.GetSaveData()->DollarDataList.empty());
    EXPECT_EQ(_controller->CurrentMoveTarget(), auPair._goals[0]);
    EXPECT_EQ(_controller->CurrentGoal(), 1);
}

TEST_F(AssistantTest, APackTakenOrAnEmptyMachineMakesItChooseAgain) {
    MakeWater();
    BunchOfMoneyStorage& storage = MakeStorage();
    Saves::BuyAssistance().SetValue(1);
    Saves::ForceRewardedAds().SetValue(1);
    _machine->MoreThanAHalf();
    _machine->FullWaterMachine();
    AuPair& auPair = MakeAssistant();
    const DollarData a = Pack("a", {0.0f, 0.1f, 5.0f});
    const DollarData b = Pack("b", {0.0f, 0.1f, -8.0f});
    storage.AddDollar(a);
    storage.AddDollar(b);
    auPair.OnBuyAuPairAds();
    EXPECT_EQ(_controller->CurrentMoveTarget(), Vector3(a.positionDollar));
    StepSeconds(0.5f);
    // The player picks the pack it walks to: it stops and turns to the other one.
    storage.RemoveDollar(a);
    EXPECT_EQ(_controller->CurrentMoveTarget(), Vector3(b.positionDollar));
    // The machine runs empty: straight to the fridge.
    _machine->NotMoreThanAHalf();
    _machine->EmptyWaterMachine();
    _machine->WaterMachineEmpty();
    EXPECT_EQ(_controller->CurrentMoveTarget(), FRIDGE);
    EXPECT_EQ(storage.GetSaveData()->DollarDataList.size(), 1u);
}

TEST_F(AssistantTest, ANewWalkReplacesTheArrivalActionsOfTheLast) {
    AuPair& auPair = MakeAssistant();
    std::vector<std::string> arrived;
    _controller->MoveToMeshAgent({0.0f, 0.0f, 4.0f}, [&](AuPair&, Vector3) { arrived.push_back("first"); });
    StepSeconds(0.5f);
    _controller->MoveToMeshAgent({0.0f, 0.0f, -1.0f}, [&](AuPair&, Vector3) { arrived.push_back("second"); });
    StepSeconds(3.0f);
    EXPECT_EQ(arrived, std::vector<std::string>{"second"});
    EXPECT_EQ(auPair.GetTransform().Position(), Vector3(0.0f, 0.0f, -1.0f));
}

}  // namespace
