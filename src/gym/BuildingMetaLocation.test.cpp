// The gym model routing real guests in a small gym: a guest's whole way from
// the queue to the exit with its bottle and its payment, two guests sharing
// one machine (the second waits at the wait point), and the busy machines
// saved in "DataTraining" and put back when the gym is built again.
#include "gym/BuildingMetaLocation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/Serializer.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "gym/GameHandleMeta.h"
#include "gym/Guest.h"
#include "gym/GymModelFixture.h"
#include "gym/LocationEvents.h"
#include "gym/WaitingQueue.h"

using Engine::GameObject;
using Engine::Vector3;
using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

// Follows one guest through the whole route in two waits: first until the machine is assigned to
// it, then until the training has begun. What each step leaves behind is checked between them.
TEST_F(GymModelTest, AGuestGoesFromTheQueueToABottleAMachineAndTheExitAndIsPaidFor) {
    GameHandleMeta& meta = MakeGym({"Bike_1"});
    const BuildingMetaLocation& model = Build(meta);
    const auto guest = AddGuest();
    Jolvek::BuildingComponent& bike = Machine("Bike_1");

    // The machine holds its guest from the moment the guest is sent, while it is still walking, so
    // this wait ends well before the machine's state turns Busy.
    Driver().StepUntil([&] { return model.TrainingList()[0]->GetGuest() != nullptr; }, 1000);
    const auto busy = Saved();
    ASSERT_TRUE(busy);
    ASSERT_EQ(busy->facilityDataList.size(), 1u);
    EXPECT_EQ(busy->facilityDataList[0].NameTraining, "Bike_1");
    // Exact equality works because the wait above stops on the very step that assigned the
    // machine, so the clock has not moved since the entry was stamped.
    EXPECT_EQ(busy->facilityDataList[0].TimeBusy, Engine::Clock::UtcNow()) << "busy from when it was sent";
    Driver().StepUntil([&] { return bike.Builnding()->state == State::Busy; }, 1000);
    ASSERT_EQ(bike.Builnding()->state, State::Busy);
    EXPECT_TRUE(guest->IsTakeAwayBottle());
    EXPECT_EQ(model.GetWaterMachineController()->Count(), 4.0f) << "one bottle taken";
    // The controller and the config must agree, since the config's count is what a later gym model
    // starts from.
    EXPECT_EQ(meta.MetaConfig()->BottleMachineStart(), 4.0f) << "the live count follows";
    EXPECT_TRUE(model.WaterMachineList()[0]->IsEmpty()) << "its water spot is free again";
    EXPECT_TRUE(_queue->GuestAIBottleListOther().empty());

    // The test's own pointer keeps the controller alive after the guest's scene object is gone, so
    // a null GetGuest() can be read as having left.
    Driver().StepUntil([&] { return guest->GetGuest() == nullptr; }, 2000);
    EXPECT_EQ(guest->GetGuest(), nullptr) << "gone through the exit";
    EXPECT_EQ(StepsOf("Guest_1"), (std::vector<std::string>{"toWater", "toBottle", "bottle", "toMachine",
                                                            "train", "trained", "leave"}));
    EXPECT_EQ(bike.Builnding()->state, State::Ready);
    EXPECT_EQ(bike._packMoney->Id(), 1) << "the machine paid its drop";
    EXPECT_TRUE(Saved()->facilityDataList.empty()) << "the entry goes with the training";
}

// The second guest must take its bottle before it knows of a machine. It then holds the wait spot
// until the first guest's training ends, which is the trigger that sends it on.
TEST_F(GymModelTest, TwoGuestsShareOneMachineTheSecondWaitingWithItsBottle) {
    GameHandleMeta& meta = MakeGym({"Bike_1"});
    const BuildingMetaLocation& model = Build(meta);
    const auto first = AddGuest(1.0f);
    const auto second = AddGuest(2.0f);
    Jolvek::BuildingComponent& bike = Machine("Bike_1");

    Driver().StepUntil([&] { return model.WaitSpot().GetGuest() == second; }, 2000);
    ASSERT_EQ(model.WaitSpot().GetGuest(), second) << "the second waits at the wait point";
    EXPECT_EQ(bike.Builnding()->state, State::Busy);
    EXPECT_EQ(model.TrainingList()[0]->GetGuest(), first);
    EXPECT_TRUE(second->IsTakeAwayBottle());
    EXPECT_TRUE(second->GetGuest()->_worldUIError->ActiveSelf()) << "with the question bubble";
    // Five bottles less one for each guest: the count drops when a bottle is taken, not when
    // training starts, so the waiting guest is already counted.
    EXPECT_EQ(model.GetWaterMachineController()->Count(), 3.0f);

    // The wait ends on the step that hands over the machine; the wait spot must be free by then,
    // or the next bottle holder would be blocked from the bottle point.
    Driver().StepUntil([&] { return model.TrainingList()[0]->GetGuest() == second; }, 2000);
    EXPECT_FALSE(model.WaitSpot().GetGuest()) << "it leaves the wait spot for the freed machine";
    EXPECT_FALSE(second->GetGuest()->_worldUIError->ActiveSelf());
    Driver().StepUntil([&] { return !first->GetGuest() && !second->GetGuest(); }, 3000);
    EXPECT_FALSE(first->GetGuest() || second->GetGuest()) << "both trained and left";
    // Sent to the second spot, then moved up to the front one.
    EXPECT_EQ(StepsOf("Guest_2"),
              (std::vector<std::string>{"toWater", "toWater", "toBottle", "bottle", "waitMachine",
                                        "toMachine", "train", "trained", "leave"}));
    // Still 3, as it was during the wait: moving from the wait spot to the machine must not cost
    // the second guest another bottle.
    EXPECT_EQ(model.GetWaterMachineController()->Count(), 3.0f) << "one bottle each";
}

TEST_F(GymModelTest, AGuestWaitsForWaterAndForAMachineUntilTheyCome) {
    GameHandleMeta& meta = MakeGym({"Bike_1"}, false);
    // Set before the model is built, because the water machine's controller takes its starting
    // count while the model is being made.
    meta._metaConfig.Get()->SetBottleMachineStart(0.0f);
    const BuildingMetaLocation& model = Build(meta);
    const auto guest = AddGuest();
    Driver().StepUntil([&] { return guest->GetGuest()->_worldUIBottle->ActiveSelf(); }, 1000);
    ASSERT_TRUE(guest->GetGuest()->_worldUIBottle->ActiveSelf())
        << "the \"no water\" bubble at the front spot";
    // Time alone must not move the guest on: with no bottles it stays at the front spot until some
    // are added.
    StepSeconds(2.0f);
    EXPECT_FALSE(guest->IsTakeWakeBottle());

    // Adding bottles to the empty machine is the trigger that restarts the routing. Three go in
    // and the waiting guest takes one, which leaves the 2 checked below.
    meta._waterMachine->UpdateBottleInWaterMachine(3);
    Driver().StepUntil([&] { return model.WaitSpot().GetGuest() == guest; }, 1000);
    ASSERT_EQ(model.WaitSpot().GetGuest(), guest) << "it took a bottle and waits: no machine is built";
    EXPECT_FALSE(guest->GetGuest()->_worldUIBottle->ActiveSelf());
    EXPECT_EQ(model.GetWaterMachineController()->Count(), 2.0f);

    // No frame is stepped between this call and the checks, so the waiting guest has to be
    // assigned within the build call itself.
    Machine("Bike_1").Build();
    EXPECT_EQ(model.TrainingList()[0]->GetGuest(), guest) << "a new machine takes it at once";
    EXPECT_FALSE(model.WaitSpot().GetGuest());
    Driver().StepUntil([&] { return !guest->GetGuest(); }, 2000);
    EXPECT_EQ(StepsOf("Guest_1"),
              (std::vector<std::string>{"toWater", "noWater", "toBottle", "bottle", "waitMachine",
                                        "toMachine", "train", "trained", "leave"}));
}

// Compares the two searches on the same spots. The plain one fills the first gap, while the other
// looks only behind the last taken spot, so a newcomer cannot get in front of a guest already
// queued.
TEST_F(GymModelTest, TheNextGuestGoesRightBehindTheLastTakenSpot) {
    struct Case {
        const char* what;
        std::vector<bool> taken;  // front spot first
        int first;                // GetEmptyFacility, -1 for none
        int behindLast;           // GetEmptyFacilityLast, -1 for none
    };
    // With only the second spot taken, the first search gives 0 but the other gives 2. With only
    // the last taken, the other finds nothing although two spots are free, and the newcomer waits
    // until the queue moves up.
    const Case cases[] = {
        {"all free", {false, false, false}, 0, 0},
        {"only the second taken", {false, true, false}, 0, 2},
        {"the last taken", {false, false, true}, 0, -1},
        {"all taken", {true, true, true}, -1, -1},
    };
    // One guest can stand for every taken spot, because the searches ask only whether a spot is
    // empty, not who is in it.
    auto* go = GameObject::Create("Guest");
    const auto guest = std::make_shared<ControllerGuest>(go->AddComponent<Guest>());
    for (const Case& c : cases) {
        BuildingMetaLocation::FacilityList spots;
        for (bool taken : c.taken) {
            spots.push_back(std::make_shared<WaterMachineQueue>());
            if (taken) spots.back()->SetGuest(guest);
        }
        // Turns the returned pointer into a position; a null result matches no spot and becomes
        // -1, the table's mark for none.
        auto index = [&](const std::shared_ptr<Facility>& f) {
            for (size_t i = 0; i < spots.size(); ++i)
                if (spots[i] == f) return int(i);
            return -1;
        };
        EXPECT_EQ(index(BuildingMetaLocation::GetEmptyFacility(spots)), c.first) << c.what;
        EXPECT_EQ(index(BuildingMetaLocation::GetEmptyFacilityLast(spots)), c.behindLast) << c.what;
    }
}

// Each case leaves while a guest is training, moves the clock on and builds the gym again from the
// saved file alone.
TEST_F(GymModelTest, BusyMachinesAreSavedAndPutBackWhenTheGymIsBuiltAgain) {
    struct Case {
        const char* what;
        double away;      // seconds between leaving and coming back
        bool builtAgain;  // the machine is built when the gym is made again
        bool guestBack;   // a guest is training on it again
    };
    const Case cases[] = {
        {"back within the training: it goes on from where it was", 1.0, true, true},
        {"back after the training ended: it finishes TimeLoadEndGuest seconds later", 100.0, true, true},
        {"the machine is not built: its entry goes", 1.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(MakeGym({"Bike_1", "Treadmill_1"}));
        AddGuest();
        Driver().StepUntil([&] { return Machine("Bike_1").Builnding()->state == State::Busy; }, 1000);
        ASSERT_EQ(Saved()->facilityDataList.size(), 1u);
        UnloadGym();
        EXPECT_EQ(Saved()->facilityDataList.size(), 1u) << "the file outlives the gym";

        Clock().Advance(c.away);
        // Without the leaving time: the time away is reckoned in its own tests.
        Serializer::Delete(GameHandleMeta::DATA_SESSION_END);
        // Measured from the saved entry rather than from the time away, because the entry dates
        // from when the guest was sent, so its walk to the machine counts too. It is read before
        // the rebuild, which removes the entry when the machine is not built.
        const float elapsed =
            float(Engine::Clock::UtcNow().SecondsSince(Saved()->facilityDataList[0].TimeBusy));
        // A training already over gets the one second of TimeLoadEndGuest; otherwise what remains
        // of BUSY is left to run.
        const float left = elapsed > BUSY ? 1.0f : BUSY - elapsed;
        const BuildingMetaLocation& model = Build(MakeGym({"Bike_1", "Treadmill_1"}, c.builtAgain));
        // One even when the machine is not built: the count is of the entries found in the file,
        // before any of them is dropped.
        EXPECT_EQ(model.CountSaveBuilding(), 1);
        const auto guest = model.TrainingList()[0]->GetGuest();
        ASSERT_EQ(bool(guest), c.guestBack);
        EXPECT_FALSE(model.TrainingList()[1]->GetGuest());
        if (guest) {
            // The guest is assigned while the model is made, but a frame is run before the
            // machine's state and the guest's tag are checked.
            StepFrame();
            EXPECT_EQ(Machine("Bike_1").Builnding()->state, State::Busy);
            EXPECT_EQ(guest->GetGuest()->GetGameObject().Tag(), Guest::USED_TAG);
            // The end is bracketed by 0.2 seconds on either side. With one second left, the
            // machine is still Busy after 0.8 and must be Ready after 1.2.
            StepSeconds(left - 0.2f);
            EXPECT_EQ(Machine("Bike_1").Builnding()->state, State::Busy);
            StepSeconds(0.4f);
            EXPECT_EQ(Machine("Bike_1").Builnding()->state, State::Ready) << "the training ended on time";
            EXPECT_EQ(Machine("Bike_1")._packMoney->Id(), 1);
        }
        EXPECT_TRUE(Saved()->facilityDataList.empty());
        UnloadGym();
        // Both files go after the unload, so that whatever was written on the way out cannot reach
        // the next case.
        Serializer::Delete(BuildingMetaLocation::DATA_TRAINING_SAVE);
        Serializer::Delete(GameHandleMeta::DATA_SESSION_END);
    }
}

TEST_F(GymModelTest, PastPercentWorkStayOfEndedTrainingsTheMachinesAreClearedInstead) {
    // Five machines whose trainings all ended while the player was away; PercentWorkStay 60.
    const std::vector<std::string> names = {"M_1", "M_2", "M_3", "M_4", "M_5"};
    SaveFacilityDatas saved;
    for (const std::string& name : names)
        saved.facilityDataList.push_back({name, Engine::Clock::UtcNow().AddSeconds(-1000.0)});
    SaveFacilityDatas::Register();
    // The file must be in place before the gym is built, since the saved record is the first thing
    // the model reads.
    ASSERT_TRUE(Serializer::Save(BuildingMetaLocation::DATA_TRAINING_SAVE, saved));

    const BuildingMetaLocation& model = Build(MakeGym(names));
    // Shares 1, 20, 40 and 60 put their guests back; the fifth (80) is cleared.
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(model.TrainingList()[i]->GetGuest()) << names[i];
    EXPECT_FALSE(model.TrainingList()[4]->GetGuest());
    EXPECT_EQ(model.CountCurrentSaveBuilding(), 4);
    // The drop carries the machine's id, here its place in the list counted from one, so 5 shows
    // that the payment came from M_5 itself.
    EXPECT_EQ(Machine("M_5")._packMoney->Id(), 5) << "the cleared machine paid";
    std::vector<std::string> left;
    // Held in a variable so that the record outlives the loop; looping straight over a temporary's
    // list could leave it dangling.
    const auto after = Saved();
    for (const FacilityData& entry : after->facilityDataList) left.push_back(entry.NameTraining);
    EXPECT_EQ(left, (std::vector<std::string>{"M_1", "M_2", "M_3", "M_4"}));
}

TEST_F(GymModelTest, ADamagedTrainingFileRestoresNobodyAndIsReplacedByTheNextSave) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the model reads them.
    std::ofstream(Serializer::PathOf(BuildingMetaLocation::DATA_TRAINING_SAVE), std::ios::binary)
        << "not a record";
    const BuildingMetaLocation& model = Build(MakeGym({"Bike_1"}));
    EXPECT_EQ(model.CountSaveBuilding(), 0);
    EXPECT_FALSE(model.TrainingList()[0]->GetGuest());
    AddGuest();
    Driver().StepUntil([&] { return Machine("Bike_1").Builnding()->state == State::Busy; }, 1000);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->facilityDataList.size(), 1u);
}

// Runs on a gym that is already up, so it covers putting guests back from the file outside the
// model's construction.
TEST_F(GymModelTest, TheCommandThatReadiesEveryTrainingPutsAGuestOnEachMachineInTheFile) {
    // The file as the developer command writes it: every machine, Treadmill_1 begun 3 s before Bike_1.
    Build(MakeGym({"Bike_1", "Treadmill_1", "Rower_1"}));
    const Engine::DateTime now = Engine::Clock::UtcNow();
    SaveFacilityDatas record;
    // Both times come from one reading of the clock, so the trainings are exactly three seconds
    // apart.
    record.facilityDataList = {{"Bike_1", now}, {"Treadmill_1", now.AddSeconds(-3.0)}};
    SaveFacilityDatas::Register();
    ASSERT_TRUE(Serializer::Save(BuildingMetaLocation::DATA_TRAINING_SAVE, record));
    // The guests are checked with no frame in between, so the handler must read the file and fill
    // the machines during this call.
    LocationEvents::OnActivetadeAllTraining.Invoke();

    EXPECT_TRUE(_model->TrainingList()[0]->GetGuest());
    EXPECT_TRUE(_model->TrainingList()[1]->GetGuest());
    EXPECT_FALSE(_model->TrainingList()[2]->GetGuest()) << "no entry, no guest";
    StepFrame();
    EXPECT_EQ(Machine("Bike_1").Builnding()->state, State::Busy);
    EXPECT_EQ(Machine("Treadmill_1").Builnding()->state, State::Busy);

    // This steps BUSY less 2.5 seconds. Treadmill_1 had BUSY less 3 left and ended half a second
    // ago, while Bike_1 still has 2.5 to go, which the next three seconds cover.
    StepSeconds(BUSY - 3.0f + 0.5f);
    EXPECT_EQ(Machine("Treadmill_1").Builnding()->state, State::Ready);
    EXPECT_EQ(Machine("Bike_1").Builnding()->state, State::Busy);
    ASSERT_TRUE(Saved());
    ASSERT_EQ(Saved()->facilityDataList.size(), 1u) << "the training still under way stays in the file";
    EXPECT_EQ(Saved()->facilityDataList[0].NameTraining, "Bike_1");
    StepSeconds(3.0f);
    EXPECT_EQ(Machine("Bike_1").Builnding()->state, State::Ready);
    EXPECT_TRUE(Saved()->facilityDataList.empty());
    StepFrame();
    // One frame is too short for a walk to the exit: guests placed by this command vanish where
    // they trained.
    EXPECT_TRUE(GameObject::FindObjectsOfType<Guest>().empty()) << "the guests are gone";
}

}  // namespace
