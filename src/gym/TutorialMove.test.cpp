// The move hint follows the gym controller's hooks until it is destroyed.
#include "gym/TutorialMove.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "gym/MetaGameController.h"

using Engine::GameObject;

namespace {

class TutorialMoveTest : public Engine::Testing::EngineTest {};

TEST_F(TutorialMoveTest, ShowsAndHidesOnTheControllersHooks) {
    auto& controller = GameObject::Create("MetaGameController")->AddComponent<MetaGameController>();
    auto* root = GameObject::Create("TutorialMove");
    auto& move = root->AddComponent<TutorialMove>();
    move._tutorialmMove = GameObject::CreateChild("Hint", root->GetTransform());
    // Hidden first, so that the later active check can pass only if the hook showed it.
    move._tutorialmMove->SetActive(false);
    // Runs Start, which subscribes; the controller has to exist by then, or no hooks would be
    // attached.
    StepFrame();
    controller.OnActiveMoveTutorial.Invoke();
    EXPECT_TRUE(move._tutorialmMove->ActiveSelf());
    controller.OnDeactiveMoveTutorial.Invoke();
    EXPECT_FALSE(move._tutorialmMove->ActiveSelf());
    GameObject::Destroy(root);
    StepFrame();
    // A handler left behind would still hold a pointer to the destroyed component, so both counts
    // must be back at 0.
    EXPECT_EQ(controller.OnActiveMoveTutorial.HandlerCount(), 0u);
    EXPECT_EQ(controller.OnDeactiveMoveTutorial.HandlerCount(), 0u);
}

}  // namespace
