// The tutorial pointer: where it stands for a projected target, which target
// each step picks, how it follows the steps and the build spots, and when it
// is left where it is.
#include "gym/Window_QuestPointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saves/SavesTestStore.h"
#include "engine/scene/GameObject.h"
#include "gym/MetaGameController.h"

using Engine::GameObject;
using Engine::Vector3;
using Modules::Saves::Saves;

namespace {

// Checks Place alone, which is static and needs no scene. With the camera at the origin, a
// target's x and y are directly the direction the arrow's angle is taken from.
TEST(QuestPointerPlacement, OnScreenPointsAndClampedArrows) {
    struct Case {
        const char* name;
        Vector3 screen;
        Vector3 target;  // the camera stands at the origin
        bool arrow;
        float x, y, rotationZ;
    };
    // A 1080x1920 screen: the pointer stays on the point up to 130 px beside
    // the screen and 20 px above or below it (strictly inside that frame).
    const std::vector<Case> cases = {
        {"on screen", {500, 800, 10}, {0, 0, 10}, false, 500, 800, 0},
        {"50 px left of the screen stays at the point, no arrow",
         {-50, 800, 10},
         {-3, 0, 10},
         false,
         -50,
         800,
         0},
        {"just inside the top margin", {540, 1939, 10}, {0, 5, 10}, false, 540, 1939, 0},
        {"on the left margin's edge: arrow", {-130, 800, 10}, {-5, 0, 10}, true, 100, 800, -180},
        {"on the bottom margin's edge: arrow", {540, -20, 10}, {0, -5, 10}, true, 540, 100, -270},
        {"far right and above, target up the diagonal", {3000, 4000, 10}, {4, 4, 10}, true, 980, 1820, -45},
        {"far below, target slightly right of down", {600, -900, 10}, {1, -1, 10}, true, 600, 100, -315},
        {"target at the camera's x and y", {-500, 2500, 10}, {0, 0, 10}, true, 100, 1820, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the far corner case, (3000, 4000) is cut to (980, 1820), which is 100 px inside
        // 1080x1920. The target at (4, 4) lies at 45 degrees and comes back as -45.
        const auto p = Window_QuestPointer::Place(c.screen, {}, c.target, 1080, 1920);
        EXPECT_EQ(p.arrow, c.arrow);
        EXPECT_FLOAT_EQ(p.point.x, c.x);
        EXPECT_FLOAT_EQ(p.point.y, c.y);
        // The angle goes through radians and back, so it is compared with a tolerance.
        EXPECT_NEAR(p.rotationZ, c.rotationZ, 1e-3f);
    }
}

// Builds a pointer with eight named targets, so a test can tell by name which one was picked.
class QuestPointerTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        // Created before any pointer, because Begin looks the controller up once and skips the
        // build spot hooks when there is none.
        _controller = &GameObject::Create("MetaGameController")->AddComponent<MetaGameController>();
    }

    // The step values are set before the pointer's first frame.
    Window_QuestPointer& Make(int main, int arena, int hired, bool hireSpot) {
        // Set before the new pointer exists, so its first pick reads these values instead of
        // reacting to their changes.
        Saves::BuildTutorialNew().SetValue(main);
        Saves::BuildTutorialMiniGame().SetValue(arena);
        Saves::BuyAssistance().SetValue(hired);
        auto* camera = GameObject::Create("GymCamera");
        // The camera stands back along z while the targets lie at z = 0, which puts them in front
        // of it.
        camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto* root = GameObject::CreateWith<Engine::RectTransform>("QuestPointer");
        auto& pointer = root->AddComponent<Window_QuestPointer>();
        pointer._cameraMeta = &camera->AddComponent<Engine::Camera>();
        pointer.uiCamera = &GameObject::Create("UICamera")->AddComponent<Engine::Camera>();
        auto* arrow = GameObject::CreateWith<Engine::RectTransform>("Pointer");
        arrow->GetTransform().SetParent(&root->GetTransform());
        // The cast holds only because the object was created with a RectTransform as its
        // transform.
        pointer.pointerRectTransform = &static_cast<Engine::RectTransform&>(arrow->GetTransform());
        pointer.pointerImage = &arrow->AddComponent<Engine::Image>();
        float x = -4.0f;
        // Pairs each name with the address of the field to fill. The targets run from x = -4
        // (Zone) to x = 3 (Upgrade), so no two share a position.
        for (auto [name, field] : {std::pair{"Zone", &pointer.targetPosition},
                                   {"Trainer", &pointer.targetPositionTrainer},
                                   {"Fridge", &pointer.targetFridgePosition},
                                   {"Water", &pointer.targetWaterMachinePositionr},
                                   {"Assistant", &pointer.targetAssistantPosition},
                                   {"Exit", &pointer.targetExitGame},
                                   {"Battle", &pointer._targetBattlePoint},
                                   {"Upgrade", &pointer._targetUpgradePoint}}) {
            auto* target = GameObject::Create(name);
            target->GetTransform().SetPosition({x, 0.0f, 0.0f});
            x += 1.0f;
            *field = &target->GetTransform();
        }
        // Switched before the first frame, since the first pick checks whether the spot is active.
        pointer.targetAssistantPosition->GetGameObject().SetActive(hireSpot);
        // Begin waits a frame before it picks, so a single frame would not be enough to rely on.
        StepFrames(2);
        return pointer;
    }
    // The target's name while the pointer shows, "" while it is hidden.
    static std::string Showing(const Window_QuestPointer& pointer) {
        // The current target survives hiding, so its name alone does not tell that the pointer
        // shows.
        return pointer.IsShown() && pointer.CurrentTarget() ? pointer.CurrentTarget()->GetGameObject().Name()
                                                            : "";
    }

    MetaGameController* _controller = nullptr;
};

TEST_F(QuestPointerTest, TheFirstFramePicksTheStepsTarget) {
    struct Case {
        int main, arena, hired;
        bool hireSpot;
        const char* shown;
    };
    // The rows pin the order of choice. Main 7 with arena 2 gives Water, so a main target wins;
    // main 9 with arena 2 gives Assistant while nobody is hired and the spot is open, and Battle
    // once one is hired.
    const std::vector<Case> cases = {
        {1, 0, 0, false, ""},     {2, 0, 0, true, "Zone"},      {3, 0, 0, true, "Trainer"},
        {4, 0, 0, true, "Exit"},  {5, 0, 0, false, ""},         {6, 0, 0, true, "Fridge"},
        {7, 2, 0, true, "Water"}, {8, 0, 0, true, "Assistant"}, {9, 2, 0, true, "Assistant"},
        {9, 0, 1, true, ""},      {9, 2, 1, true, "Battle"},    {10, 3, 0, false, "Upgrade"},
        {10, 1, 0, false, ""},    {10, 4, 1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "main " << c.main << " arena " << c.arena << " hired " << c.hired
                                        << " hire spot " << c.hireSpot);
        // Each row gets a pointer of its own. Those of earlier rows are still around, so only the
        // new one is asked.
        const Window_QuestPointer& pointer = Make(c.main, c.arena, c.hired, c.hireSpot);
        EXPECT_EQ(Showing(pointer), c.shown);
    }
}

// Each case starts from a fresh pointer and applies its changes in order, checking after each one,
// so a later change also tests what the earlier ones left behind.
TEST_F(QuestPointerTest, StepChangesAndBuildSpotsMoveIt) {
    enum class Do { Main, Arena, Hire, SpotEnter, SpotExit };
    struct Change {
        Do what;
        // Used for the saved values only; the spot events ignore it.
        int value;
        const char* shown;
    };
    struct Case {
        const char* name;
        int main, arena;
        std::vector<Change> changes;
    };
    // The hire spot is open and nobody is hired at the start of each case. Main step 8 in the
    // third case still hides the pointer, because a step change does not look at the hire spot.
    const std::vector<Case> cases = {
        {"a spot it can pay for hides it; stepping off at step 2 brings it back",
         2,
         0,
         {{Do::SpotEnter, 0, ""}, {Do::SpotExit, 0, "Zone"}}},
        {"stepping off a spot at step 3 leaves it hidden",
         3,
         0,
         {{Do::SpotEnter, 0, ""}, {Do::SpotExit, 0, ""}}},
        {"the main steps in order",
         2,
         0,
         {{Do::Main, 3, "Trainer"},
          {Do::Main, 4, "Exit"},
          {Do::Main, 5, ""},
          {Do::Main, 6, "Fridge"},
          {Do::Main, 7, "Water"},
          {Do::Main, 8, ""}}},
        {"past the bottles the arena step decides", 7, 2, {{Do::Main, 8, "Battle"}}},
        {"the arena steps", 10, 1, {{Do::Arena, 2, "Battle"}, {Do::Arena, 3, "Upgrade"}, {Do::Arena, 4, ""}}},
        {"an arena step without a target re-applies the main step", 6, 3, {{Do::Arena, 4, "Fridge"}}},
        {"hiring an assistant hides it", 9, 0, {{Do::Hire, 1, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Main step 9 with arena 0 therefore starts on the assistant, which gives the last case
        // something to hide.
        Window_QuestPointer& pointer = Make(c.main, c.arena, 0, true);
        for (const Change& change : c.changes) {
            switch (change.what) {
                case Do::Main:
                    Saves::BuildTutorialNew().SetValue(change.value);
                    break;
                case Do::Arena:
                    Saves::BuildTutorialMiniGame().SetValue(change.value);
                    break;
                case Do::Hire:
                    Saves::BuyAssistance().SetValue(change.value);
                    break;
                case Do::SpotEnter:
                    // The pointer's handlers ignore the spot's name, so any text would do here.
                    _controller->OnBuildMeta.Invoke("Zone_1");
                    break;
                case Do::SpotExit:
                    _controller->OnBuildMetaExit.Invoke("Zone_1");
                    break;
            }
            // No frame runs between the change and this check: the handlers show or hide the
            // pointer within the event itself.
            EXPECT_EQ(Showing(pointer), change.shown) << "after a change to " << change.value;
        }
        // The pointer's hooks end with it. Left alive, it would go on reacting to the values set
        // for the next case.
        GameObject::Destroy(&pointer.GetGameObject());
        StepFrame();
    }
}

TEST_F(QuestPointerTest, FollowsItsTargetOnTheScreenAndIsLeftAloneInFreePlay) {
    Window_QuestPointer& pointer = Make(2, 0, 0, true);
    Engine::RectTransform& arrow = *pointer.pointerRectTransform;
    // The expected point comes from the same camera projection that Move uses, so the test does
    // not depend on the screen size.
    const Vector3 screen = pointer._cameraMeta->WorldToScreenPoint(pointer.targetPosition->Position());
    EXPECT_FLOAT_EQ(arrow.Position().x, screen.x);
    EXPECT_FLOAT_EQ(arrow.Position().y, screen.y);
    EXPECT_FALSE(pointer.pointerImage->Enabled()) << "a target on the screen needs no arrow";

    // Far to the left at the camera's own height: x is clamped to the border, and the direction
    // (-100, 0) gives 180 degrees.
    pointer.targetPosition->SetPosition({-100.0f, 0.0f, 0.0f});
    StepFrame();
    EXPECT_TRUE(pointer.pointerImage->Enabled());
    EXPECT_FLOAT_EQ(arrow.Position().x, Window_QuestPointer::BORDER);
    // The rotation is set as -180, which is the same turn as the 180 read back here.
    EXPECT_NEAR(arrow.LocalEulerAngles().z, 180.0f, 1e-2f) << "turned towards the target on the left";

    // Free play with an assistant hired: hidden, and not moved however the target moves.
    Saves::BuyAssistance().SetValue(1);
    // With arena 0, main step 10 and an assistant hired, all three idle tests in Update hold, so
    // Move is not called.
    Saves::BuildTutorialNew().SetValue(10);
    const Vector3 before = arrow.Position();
    // Back near the middle of the view, where a pointer still following would leave the left
    // border.
    pointer.targetPosition->SetPosition({1.0f, 1.0f, 0.0f});
    StepFrames(3);
    EXPECT_FALSE(pointer.IsShown());
    EXPECT_EQ(arrow.Position(), before);
}

TEST_F(QuestPointerTest, WithoutAUiCameraItMovesOnlyForArenaStepsOrTheHireSpot) {
    // An assistant is hired and the spot is closed, so the hire spot cannot keep the pointer
    // moving and hide the effect of the missing camera.
    Window_QuestPointer& pointer = Make(2, 0, 1, false);
    pointer.uiCamera = nullptr;
    const Vector3 before = pointer.pointerRectTransform->Position();
    pointer.targetPosition->SetPosition({1.0f, 2.0f, 0.0f});
    StepFrame();
    // Main step 2 has a target, yet the pointer stays put: without a UI camera the main step
    // counts as idle.
    EXPECT_EQ(pointer.pointerRectTransform->Position(), before);
    // Does two things: the change event switches the target to Battle, and the arena step lets
    // Update move the pointer again on the next frame.
    Saves::BuildTutorialMiniGame().SetValue(2);
    StepFrame();
    const Vector3 battle = pointer._cameraMeta->WorldToScreenPoint(pointer._targetBattlePoint->Position());
    EXPECT_FLOAT_EQ(pointer.pointerRectTransform->Position().x, battle.x);
}

}  // namespace
