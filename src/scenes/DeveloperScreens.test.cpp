// The developer tools placed on the shipped screens: in a development build the
// runner's "DEV" button opens its panel, whose cheat buttons, developer switch
// and drop-downs act; the gym has its own panel (dollars, every machine
// readied, the camera page) and the runner's hides meanwhile; a release build
// shows no tool and no timer.
#include <gtest/gtest.h>

#include <string>

#include "core/flow/LevelManager.h"
#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "gym/BuildingComponent.h"
#include "gym/BuildingMetaLocation.h"
#include "gym/OpenLocationButton.h"
#include "gym/SaveFacilityDatas.h"
#include "scenes/LocationScene.h"
#include "scenes/Scenes.h"
#include "scenes/ShippedScenesTest.h"

using Engine::GameObject;
using Modules::Saves::Saves;

namespace {

// Every test drives the shipped scenes through object paths under a scene's root
// "DeveloperCanvas", so the names in those paths are part of what is tested: renaming a button or
// panel in the builders breaks the tests.
class DeveloperScreensTest : public Jolvo::Scenes::ShippedScenesTest {
protected:
    void SetUp() override {
        // The base set-up runs first, then the flag goes on, before any test loads a scene. A test
        // that wants a release build has to switch it off again before StartPanel.
        ShippedScenesTest::SetUp();
        Engine::Application::SetDevelopmentBuild(true);
    }
    // The two saves are written before the load so that the scene starts up with them in place;
    // the tutorial value of 4 is also what "Skip tutorial" later has to change. The second of
    // stepping lets the scene finish starting.
    void StartPanel() {
        Saves::LevelComplete().SetValue(6);
        Saves::BuildTutorialNew().SetValue(4);
        Engine::SceneManager::LoadScene(Jolvo::Scenes::GAME_BUILD_INDEX);
        StepSeconds(1.0f);
    }
    // The developer canvas of a scene.
    static GameObject* Canvas(int buildIndex) {
        // The result is null both for a scene that isn't loaded and for one without the canvas.
        // Only root objects are searched, so a canvas nested under another object would not be
        // found.
        Engine::Scene* scene = Engine::SceneManager::GetSceneByBuildIndex(buildIndex);
        if (!scene) return nullptr;
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->Name() == "DeveloperCanvas") return root;
        return nullptr;
    }
    static GameObject& At(GameObject& canvas, const std::string& path) {
        Engine::Transform* found = canvas.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    // The handler is invoked directly, with no pointer or raycast, so the active check is what
    // keeps a hidden button from passing as clickable. The frame stepped afterwards lets the
    // click's effects settle. A failed ASSERT leaves only this helper; the test goes on.
    void Click(GameObject& canvas, const std::string& path) {
        auto* button = At(canvas, path).GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << path;
        button->OnClick().Invoke();
        StepFrame();
    }
    // The first Text on the object or below it is read, so one helper serves plain labels and
    // buttons whose caption is a child.
    static std::string Caption(GameObject& canvas, const std::string& path) {
        return At(canvas, path).GetComponentInChildren<Engine::Text>()->GetText();
    }
};

TEST_F(DeveloperScreensTest, TheRunnersPanelOpensAndItsToolsAct) {
    StartPanel();
    GameObject* canvas = Canvas(Jolvo::Scenes::GAME_BUILD_INDEX);
    ASSERT_NE(canvas, nullptr);
    GameObject& panel = At(*canvas, "DeveloperTools/DeveloperPanel");
    EXPECT_FALSE(panel.ActiveSelf()) << "closed until the DEV button is tapped";
    Click(*canvas, "DeveloperTools/DeveloperButton");
    ASSERT_TRUE(panel.ActiveSelf());
    // Without this check, an empty level name would match an empty label and the comparison below
    // would prove nothing.
    ASSERT_FALSE(LevelManager::Namelevel().empty());
    EXPECT_EQ(Caption(*canvas, "DeveloperTools/DeveloperPanel/Level"), LevelManager::Namelevel());

    // Read before the clicks, so the checks measure the change and don't depend on the balance the
    // saves start with.
    const int coins = Saves::SoftCurrency().Value(), hammers = Saves::HardCurrency().Value();
    Click(*canvas, "DeveloperTools/DeveloperPanel/+1000 coins");
    Click(*canvas, "DeveloperTools/DeveloperPanel/+10 hammers");
    EXPECT_EQ(Saves::SoftCurrency().Value(), coins + 1000);
    EXPECT_EQ(Saves::HardCurrency().Value(), hammers + 10);

    EXPECT_EQ(Caption(*canvas, "DeveloperTools/DeveloperPanel/ForceRewarded"), "ForceRewarded: Off");
    Click(*canvas, "DeveloperTools/DeveloperPanel/ForceRewarded");
    EXPECT_EQ(Saves::ForceRewardedAds().Value(), 1);
    EXPECT_EQ(Caption(*canvas, "DeveloperTools/DeveloperPanel/ForceRewarded"), "ForceRewarded: On");

    // No frame is stepped here: the drop-down has to write the save during SetValue itself. Index
    // 1 stands for the saved text "period_5", so reordering the options changes this result.
    At(*canvas, "DeveloperTools/DeveloperPanel/Boss period").GetComponent<Engine::Dropdown>()->SetValue(1);
    EXPECT_EQ(Saves::PeriodShowBoss().Value(), "period_5");
    Click(*canvas, "DeveloperTools/DeveloperPanel/Skip tutorial");
    EXPECT_EQ(Saves::BuildTutorialNew().Value(), 100);

    Click(*canvas, "DeveloperTools/DeveloperButton");
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(DeveloperScreensTest, TheGymHasItsOwnPanelAndTheRunnersHides) {
    StartPanel();
    // The gym is entered through the runner's own button and not by a direct load, so both scenes
    // are present and both canvases can be compared.
    auto* button = GameObject::FindObjectOfType<Jolvek::OpenLocationButton>();
    ASSERT_NE(button, nullptr);
    button->_buttonLocation->OnClick().Invoke();
    StepSeconds(1.0f);
    GameObject* runner = Canvas(Jolvo::Scenes::GAME_BUILD_INDEX);
    GameObject* gym = Canvas(Jolvo::Scenes::LOCATION_BUILD_INDEX);
    ASSERT_TRUE(runner && gym);
    EXPECT_FALSE(runner->ActiveSelf()) << "one DEV button at a time";

    Click(*gym, "DeveloperTools/DeveloperButton");
    const int dollars = Saves::DollarCurrency().Value();
    Click(*gym, "DeveloperTools/DeveloperPanel/+1000 dollars");
    EXPECT_EQ(Saves::DollarCurrency().Value(), dollars + 1000);

    Click(*gym, "DeveloperTools/DeveloperPanel/Every machine");
    SaveFacilityDatas::Register();
    // The save is read back through the serializer, which shows that the click stored its result
    // and didn't only change the gym's objects.
    auto saved =
        Modules::Saves::Serializer::Load<SaveFacilityDatas>(BuildingMetaLocation::DATA_TRAINING_SAVE);
    ASSERT_TRUE(saved);
    ASSERT_FALSE(saved->facilityDataList.empty());
    // Each saved name must be the name of an object carrying a BuildingComponent; the emptiness
    // check above keeps this loop from passing on nothing.
    for (const auto& entry : saved->facilityDataList) {
        GameObject* building = GameObject::Find(entry.NameTraining);
        EXPECT_TRUE(building && building->GetComponent<Jolvek::BuildingComponent>()) << entry.NameTraining;
    }

    GameObject& cameras = At(*gym, "DeveloperTools/CameraSettings");
    EXPECT_FALSE(cameras.ActiveSelf());
    GameObject& panel = At(*gym, "DeveloperTools/DeveloperPanel");
    Click(*gym, "DeveloperTools/DeveloperPanel/Cameras");
    ASSERT_TRUE(cameras.ActiveSelf());
    EXPECT_FALSE(panel.ActiveSelf()) << "the camera page takes the panel's place";
    // The page starts at the first camera and steps on by one, so these two names depend on the
    // order of the cameras given to the gym's tools.
    EXPECT_EQ(Caption(*gym, "DeveloperTools/CameraSettings/Camera/Value"), "TutorialCameraFridge");
    Click(*gym, "DeveloperTools/CameraSettings/Next camera");
    EXPECT_EQ(Caption(*gym, "DeveloperTools/CameraSettings/Camera/Value"), "TutorialCameraWaterMachine");
    // Closing the page brings the panel back; it does not close the tools altogether.
    Click(*gym, "DeveloperTools/CameraSettings/Close");
    EXPECT_FALSE(cameras.ActiveSelf());
    EXPECT_TRUE(panel.ActiveSelf());
}

TEST_F(DeveloperScreensTest, AReleaseBuildShowsNoToolAndNoTimer) {
    // This undoes the fixture's flag and has to come before StartPanel, while no scene has been
    // built yet.
    Engine::Application::SetDevelopmentBuild(false);
    StartPanel();
    GameObject* canvas = Canvas(Jolvo::Scenes::GAME_BUILD_INDEX);
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(At(*canvas, "DeveloperTools").ActiveSelf());
    // The timer hangs directly under the canvas, so the inactive container can't hide it; its own
    // Text has to be disabled.
    auto* timer = At(*canvas, "LevelTimer").GetComponent<Engine::Text>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->Enabled()) << "the timer runs unseen";
}

}  // namespace
