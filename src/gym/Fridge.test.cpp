// The fridge hands out bottles to whatever stands in its volume, and its area
// and hint follow the tutorial's fridge step.
#include "gym/Fridge.h"

#include <gtest/gtest.h>

#include "core/saves/SavesTestStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "gym/FridgeController.h"

using Engine::GameObject;
using Modules::Saves::Saves;

namespace {

// Builds a fridge in code on top of the saves test store. _tutorialFx is left unset, so the tests
// also pass through the null checks in ShowTutorial and HideTutorial.
class FridgeTest : public Modules::Saves::SavesTestStore {
protected:
    Fridge& MakeFridge() {
        auto* root = GameObject::Create("Fridge");
        auto& fridge = root->AddComponent<Fridge>();
        fridge._tutorialFinger = GameObject::CreateChild("Finger", root->GetTransform());
        fridge._area = GameObject::CreateChild("Area", root->GetTransform());
        fridge._areaCollider = &fridge._area->AddComponent<Engine::BoxCollider>();
        return fridge;
    }
};

TEST_F(FridgeTest, HandsOutWhileABodyStandsInIt) {
    // Step 10 is past the fridge step, so the tutorial hint plays no part here.
    Saves::BuildTutorialNew().SetValue(10);
    Fridge& fridge = MakeFridge();
    // The controller shares the fridge's events with the test, so the handler count at the end
    // shows whether Dispose withdrew its subscription.
    FridgeController controller(&fridge);
    int taking = 0;
    auto on = fridge.OnTakeBottleForFridge.Subscribe([&] { ++taking; });
    auto off = fridge.OffTakeBottleForFridge.Subscribe([&] { --taking; });
    auto& body = GameObject::Create("Assistant")->AddComponent<Engine::BoxCollider>();
    // The handlers are called directly, with no physics step. The counter goes 0, 1, 0, so a
    // missing or doubled event would show.
    fridge.OnTriggerEnter(body);
    EXPECT_EQ(taking, 1);
    fridge.OnTriggerExit(body);
    EXPECT_EQ(taking, 0);
    controller.Dispose();
    EXPECT_EQ(fridge.OnTakeBottleForFridge.HandlerCount(), 1u) << "only the test's own handler is left";
}

TEST_F(FridgeTest, ItsAreaAndHintFollowTheTutorial) {
    Saves::BuildTutorialNew().SetValue(5);
    Fridge& fridge = MakeFridge();
    // Start has to run before the area is switched off and the step subscription exists.
    StepFrame();
    EXPECT_FALSE(fridge._area->ActiveSelf());
    EXPECT_FALSE(fridge._areaCollider->Enabled());
    EXPECT_FALSE(fridge._tutorialFinger->ActiveSelf());
    // No frame is stepped from here on: the change event updates the area and hint within SetValue
    // itself.
    Saves::BuildTutorialNew().SetValue(6);
    EXPECT_TRUE(fridge._area->ActiveSelf());
    EXPECT_TRUE(fridge._areaCollider->Enabled());
    EXPECT_TRUE(fridge._tutorialFinger->ActiveSelf()) << "the fridge step shows its hint";
    // The step stays at 7, because Awake's return to 6 happens only when a fridge is made. The
    // area remains on, since 7 is above 5, and only the hint goes.
    Saves::BuildTutorialNew().SetValue(7);
    EXPECT_TRUE(fridge._area->ActiveSelf());
    EXPECT_FALSE(fridge._tutorialFinger->ActiveSelf());
}

}  // namespace
