// The water machine and its bottle count: bottles accepted up to the capacity
// and refused after, the count-up of the label, the model chosen by capacity,
// the fill flag, the count kept in the settings for the next visit, and the
// tutorial's fridge step that empties the machine.
#include "gym/WaterMachineController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saves/SavesTestStore.h"
#include "engine/scene/GameObject.h"
#include "gym/Fridge.h"

using Engine::GameObject;
using Modules::Saves::Saves;

namespace {

// Runs at main step 10 with capacity 5 and an empty start, so the step 6 reset stays out of the
// way unless a test sets that step.
class WaterMachineTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        Saves::BuildTutorialNew().SetValue(10);
        _config.SetCoolerCapacityCount(5);
        _config.SetBottleMachineStart(0.0f);
    }

    // A machine with models of the given slot counts, in that order.
    WaterMachine& MakeMachine(std::vector<int> models = {8}) {
        // The whole machine is built before a controller sees it, because the controller's
        // constructor already picks a model and shows bottles.
        auto* root = GameObject::Create("WaterMachine");
        auto& machine = root->AddComponent<WaterMachine>();
        machine._numberBottleInMachine =
            &GameObject::CreateChild("Label", root->GetTransform())->AddComponent<Engine::TextMesh>();
        for (int slots : models) {
            WaterMachineInfo model;
            model.Fridge = GameObject::CreateChild("Model_" + std::to_string(slots), root->GetTransform());
            for (int i = 0; i < slots; ++i)
                model.WaterBottleList.push_back(
                    GameObject::CreateChild("Bottle_" + std::to_string(i), model.Fridge->GetTransform()));
            // push_back stores a copy, so the slots have to be filled in before this.
            machine._fridgeList.push_back(model);
        }
        return machine;
    }
    static int VisibleBottles(const WaterMachine& machine) {
        int n = 0;
        // Counts each bottle's own switch, so a hidden parent model would not change the result.
        for (const auto& bottle : machine.WaterBottleList()) n += bottle->ActiveSelf() ? 1 : 0;
        return n;
    }
    static std::string Label(const WaterMachine& machine) {
        return machine.NumberBottleInMachine()->GetText();
    }

    // Controllers keep a raw pointer to this; as a fixture member it outlives those made inside a
    // test.
    Jolvek::MetaConfig _config;
};

TEST_F(WaterMachineTest, AcceptsBottlesUpToItsCapacityAndRefusesThemAfter) {
    WaterMachine& machine = MakeMachine();
    WaterMachineController controller(&_config, &machine);
    int added = 0;
    int offered = 0;
    auto a = controller.OnAddedBottleInWaterMachine.Subscribe([&] { ++added; });
    auto o = machine.OnUpdateBottleMachine.Subscribe(
        [&](const WaterMachine::OnWaterBottleEventArgs&) { ++offered; });
    // No frame has run yet: the constructor writes the first label directly, without a count-up.
    EXPECT_EQ(Label(machine), "0/5");

    machine.UpdateBottleInWaterMachine(3);
    EXPECT_EQ(added, 1) << "bottles into an empty machine call the waiting guest";
    machine.UpdateBottleInWaterMachine(1);
    EXPECT_EQ(added, 1) << "a machine that still had bottles raises nothing";
    EXPECT_FALSE(machine.IsFullMachine());
    // Offers 2 with 4 inside. The machine is not full yet, so the event is raised, and the sum of
    // 6 is cut to 5.
    machine.UpdateBottleInWaterMachine(2);
    EXPECT_FLOAT_EQ(controller.Count(), 5.0f) << "clamped to the capacity";
    EXPECT_TRUE(machine.IsFullMachine());
    EXPECT_EQ(offered, 3);

    machine.UpdateBottleInWaterMachine(1);
    EXPECT_EQ(offered, 3) << "a full machine refuses without an event";
    EXPECT_FLOAT_EQ(controller.Count(), 5.0f);

    controller.TakeAwayBottle();
    EXPECT_FALSE(machine.IsFullMachine());
    // One taken leaves 4, so this bottle is accepted again and brings the count back to 5, which
    // is also written to the settings.
    machine.UpdateBottleInWaterMachine(1);
    EXPECT_FLOAT_EQ(controller.Count(), 5.0f);
    EXPECT_FLOAT_EQ(_config.BottleMachineStart(), 5.0f) << "the next visit starts from the live count";

    // Five takes bring 5 down to 0; the sixth one below checks the lower limit.
    for (int i = 0; i < 5; ++i) controller.TakeAwayBottle();
    EXPECT_TRUE(controller.IsEmpty());
    EXPECT_TRUE(machine.IsEmptyMachine());
    controller.TakeAwayBottle();
    EXPECT_FLOAT_EQ(controller.Count(), 0.0f) << "never below empty";
}

TEST_F(WaterMachineTest, TheLabelCountsUpToTheNewCountInAFractionOfASecond) {
    WaterMachine& machine = MakeMachine();
    WaterMachineController controller(&_config, &machine);
    StepFrame();
    machine.UpdateBottleInWaterMachine(3);
    // The count is already 3, but the label has not moved: a count-up shows its starting count
    // first.
    EXPECT_EQ(Label(machine), "0/5");
    std::vector<int> shown;
    // 30 frames of 0.02 s make 0.6 s, twice the length of the count-up. Each frame adds about 0.2
    // of a bottle, so a number stays for several frames, and only changes are recorded.
    for (int frame = 0; frame < 30; ++frame) {
        StepFrame(0.02f);
        if (shown.empty() || shown.back() != machine.NumberBottle()) shown.push_back(machine.NumberBottle());
    }
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 3);
    // The full run is 0, 1, 2, 3; asking for three entries leaves room for one skipped number.
    EXPECT_GE(shown.size(), 3u) << "it steps through the counts between";
    EXPECT_EQ(Label(machine), "3/5");
    EXPECT_EQ(VisibleBottles(machine), 3);
}

TEST_F(WaterMachineTest, ShowsTheLargestModelThatFitsTheCapacity) {
    _config.SetCoolerCapacityCount(20);
    _config.SetBottleMachineStart(20.0f);
    WaterMachine& machine = MakeMachine({6, 12, 24});
    WaterMachineController controller(&_config, &machine);
    // Of 6, 12 and 24 slots, 12 is the last that fits a capacity of 20. The count of 20 then fills
    // all 12 slots, while the label still reads 20.
    EXPECT_EQ(machine.WaterBottleList().size(), 12u);
    EXPECT_TRUE(machine._fridgeList[1].Fridge->ActiveSelf());
    EXPECT_FALSE(machine._fridgeList[2].Fridge->ActiveSelf());
    EXPECT_EQ(VisibleBottles(machine), 12);
    EXPECT_EQ(Label(machine), "20/20");

    // The coefficient is set before the level, because it is the level's change that makes the
    // controller work out the capacity again.
    _config.SetCoefCoolerCapacityCount(10);
    Saves::LevelUpgradeCoolerCapacity().SetValue(2);
    EXPECT_EQ(machine.MaxBottle(), 30);
    EXPECT_EQ(machine.WaterBottleList().size(), 24u) << "an upgrade changes the look";
    EXPECT_FLOAT_EQ(controller.Count(), 20.0f) << "and not the count";
    // The upgrade writes the label itself, so no frame is needed before this check.
    EXPECT_EQ(Label(machine), "20/30");
}

TEST_F(WaterMachineTest, FlagsAMachineAtLeastThePercentFull) {
    _config.SetCoolerCapacityCount(20);
    _config.SetWaterMachinePercentFullAuPair(90.0f);
    _config.SetBottleMachineStart(17.0f);
    WaterMachine& machine = MakeMachine();
    WaterMachineController controller(&_config, &machine);
    // The flag follows the live count inside the event, so it can be checked without waiting for
    // the count-up. The start of 17 is 85 percent, one bottle short of the limit of 90.
    machine.UpdateBottleInWaterMachine(1);
    EXPECT_TRUE(machine.IsMoreThanAHalf()) << "18 of 20";
    controller.TakeAwayBottle();
    EXPECT_FALSE(machine.IsMoreThanAHalf()) << "17 of 20";
}

TEST_F(WaterMachineTest, TheFridgeStepOfTheTutorialEmptiesTheMachine) {
    for (int step : {6, 7}) {
        Saves::BuildTutorialNew().SetValue(step);
        // Set again in each pass, since the controller of the pass before left 0 here.
        _config.SetBottleMachineStart(4.0f);
        // The fridge has to exist before the controller: it brings step 7 back to 6, and the
        // controller's constructor reads the step to decide whether to empty the machine.
        GameObject::Create("Fridge")->AddComponent<Fridge>();
        EXPECT_EQ(Saves::BuildTutorialNew().Value(), 6)
            << "a tutorial left at step " << step << " resumes at the fridge";
        WaterMachine& machine = MakeMachine();
        WaterMachineController controller(&_config, &machine);
        EXPECT_TRUE(controller.IsEmpty()) << step;
        EXPECT_EQ(Label(machine), "0/5") << step;
    }
}

}  // namespace
