// The carried bottle stack read from the skin's bottle template: a full
// stack, a shorter template that ends early, and none; the walk's dominant
// direction; the bottle hand-over at the water machine and its tutorial steps.
#include "gym/PlayerMetaController.h"

#include <gtest/gtest.h>

#include <string>

#include "core/saves/SavesTestStore.h"
#include "engine/testing/EngineTest.h"
#include "gym/WaterMachine.h"

using Engine::GameObject;
using Modules::Saves::Saves;

namespace {

// Builds the nested templates for the stack test, with a decoy child in each link that is
// extended, so a walk down the wrong branch shows up as a shorter stack.
class BottleChainTest : public Engine::Testing::EngineTest {
protected:
    // A chain of n nested objects, each the first child of the previous one
    // (n > 0); each link has a second child, which the chain does not follow.
    static GameObject* Chain(int n) {
        GameObject* root = GameObject::Create("Bottle_0");
        GameObject* last = root;
        for (int i = 1; i < n; ++i) {
            // The next bottle is created before the label so that it is the first child, the one
            // BottleChain follows; the other way round the chain would run into a label and end
            // there.
            GameObject* next = GameObject::CreateChild("Bottle_" + std::to_string(i), last->GetTransform());
            GameObject::CreateChild("Label", last->GetTransform());
            last = next;
        }
        return root;
    }
};

TEST_F(BottleChainTest, TakesTheNestedBottlesUpToAFullStack) {
    struct Case {
        int length;
        size_t taken;
    };
    // A template of 30 is cut at BOTTLE_STACK (21) and one of exactly 21 is taken whole, while 5
    // and 1 end early because the last object has no child.
    for (const Case& c : {Case{30, 21u}, Case{21, 21u}, Case{5, 5u}, Case{1, 1u}}) {
        GameObject* root = Chain(c.length);
        auto chain = PlayerMetaController::BottleChain(root);
        ASSERT_EQ(chain.size(), c.taken) << c.length;
        EXPECT_EQ(chain.front(), root);
        // The size alone would not show the order, so each object must also sit directly under the
        // one taken before it.
        for (size_t i = 1; i < chain.size(); ++i)
            EXPECT_EQ(chain[i]->GetTransform().Parent(), &chain[i - 1]->GetTransform()) << c.length;
    }
    EXPECT_TRUE(PlayerMetaController::BottleChain(nullptr).empty());
}

TEST(PlayerMetaDirectionTest, TheDominantAxisPicksTheDirectionAndAnAxisKeepsTheLastOne) {
    using D = Jolvek::PlayerMetaDirection;
    struct Case {
        float x, y;
        D current, picked;
    };
    // The larger absolute value wins and its sign picks the side: (0.3, -0.8) gives Bottom. A tie
    // such as (0.5, 0.5) goes to the vertical axis. The last two rows have an axis at exactly 0,
    // so the current direction stays even against the stick: (1, 0) with Left remains Left.
    for (const Case& c : {Case{0.8f, 0.3f, D::None, D::Right}, Case{0.3f, 0.8f, D::None, D::Top},
                          Case{0.8f, -0.3f, D::None, D::Right}, Case{0.3f, -0.8f, D::None, D::Bottom},
                          Case{-0.8f, -0.3f, D::None, D::Left}, Case{-0.3f, -0.8f, D::None, D::Bottom},
                          Case{-0.8f, 0.3f, D::None, D::Left}, Case{-0.3f, 0.8f, D::None, D::Top},
                          Case{0.5f, 0.5f, D::None, D::Top}, Case{1.0f, 0.0f, D::Left, D::Left},
                          Case{0.0f, -1.0f, D::Top, D::Top}})
        EXPECT_EQ(PlayerMetaController::DominantDirection(c.x, c.y, c.current), c.picked)
            << c.x << "," << c.y;
}

// The hand-over moves the saved tutorial step, so these tests run on the saves fixture.
class BottleHandOverTest : public Modules::Saves::SavesTestStore {};

TEST_F(BottleHandOverTest, TheMachineTakesWhatFitsAndTheRestIsLost) {
    struct Case {
        int capacity, inMachine;
        bool markedFull;
        // Stays -1 when the machine raises no event at all.
        int putIn;  // bottles offered to the machine
        int keptByPlayer;
    };
    // Carrying 4 (the fallback capacity without the gym's manager).
    for (const Case& c : {Case{10, 8, false, 2, 0}, Case{10, 0, false, 4, 0}, Case{10, 10, true, -1, 0},
                          Case{10, 10, false, -1, 4}}) {
        auto* player = GameObject::Create("PlayerMeta");
        auto& controller = player->AddComponent<PlayerMetaController>();
        // The inventory exists only after this call, so it has to come before any use of
        // Inventory().
        controller.BottlesReady(GameObject::Create("Bottle_0"));
        // Despite its name, ReturnBottle adds to the carried load here; the assertion below
        // confirms the starting 4.
        controller.Inventory()->ReturnBottle(4);
        ASSERT_EQ(controller.Inventory()->GetBottlesCount(), 4);
        auto& machine = GameObject::Create("WaterMachine")->AddComponent<WaterMachine>();
        machine.SetMaxBottle(c.capacity);
        machine.SetNumberBottle(c.inMachine);
        // The mark is separate from the count: the last two cases both hold 10 of 10, yet the
        // marked machine costs the player the load and the unmarked one leaves all 4 with the
        // player.
        if (c.markedFull) machine.FullWaterMachine();
        int offered = -1;
        // The subscription is held in a local so that it is still alive when PutBottles raises the
        // event. With 8 of 10 in the machine, 2 are offered and the other 2 are lost.
        auto put = machine.OnUpdateBottleMachine.Subscribe(
            [&](const WaterMachine::OnWaterBottleEventArgs& e) { offered = e.Bottle; });
        controller.PutBottles(machine);
        EXPECT_EQ(offered, c.putIn) << c.inMachine << " " << c.markedFull;
        EXPECT_EQ(controller.Inventory()->GetBottlesCount(), c.keptByPlayer)
            << c.inMachine << " " << c.markedFull;
    }
}

TEST_F(BottleHandOverTest, EachHandOverAdvancesTheTutorialOneStep) {
    auto& controller = GameObject::Create("PlayerMeta")->AddComponent<PlayerMetaController>();
    controller.BottlesReady(GameObject::Create("Bottle_0"));
    auto& machine = GameObject::Create("WaterMachine")->AddComponent<WaterMachine>();
    // Room for both single bottles, so neither hand-over is limited by the capacity.
    machine.SetMaxBottle(20);
    Saves::BuildTutorialNew().SetValue(7);
    for (int expected : {8, 9}) {
        // The previous hand-over emptied the load, so each round needs a new bottle before the
        // step can go from 7 to 8 and then to 9.
        controller.Inventory()->ReturnBottle(1);
        controller.PutBottles(machine);
        EXPECT_EQ(Saves::BuildTutorialNew().Value(), expected);
    }
}

}  // namespace
