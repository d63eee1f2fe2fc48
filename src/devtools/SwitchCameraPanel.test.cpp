// The gym camera panel: stepping through the cameras and tuning the current
// one through its sliders, and its gym buttons (the isometric turn, the money
// effect, readying every machine's training, shortening the trainings under
// way, the player's layer).
#include "devtools/SwitchCameraPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saves/Serializer.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/Recomposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Clock.h"
#include "engine/scene/LayerMask.h"
#include "gym/BuildingComponent.h"
#include "gym/BuildingMetaLocation.h"
#include "gym/Builnding.h"
#include "gym/GymTestContent.h"
#include "gym/LocationEvents.h"
#include "gym/SaveFacilityDatas.h"

namespace {

using Engine::GameObject;

// Camera builds a camera object with known values and MakePanel wires a complete panel around a
// given list of them, so each test chooses only its cameras.
class SwitchCameraPanelTest : public GymTestContent {
protected:
    // The saved rotation is on, so Awake has a turn to restore, which TheGymButtons checks first.
    void SetUp() override { SetUpGym(R"({"_metaRotation": true})"); }
    void TearDown() override {
        // Layer names are held globally by LayerMask; clearing them keeps those defined in
        // TheGymButtons out of later tests.
        Engine::LayerMask::ResetDefinitions();
        GymTestContent::TearDown();
    }

    // A camera object as the gym's rig has them: lens, framing body and recomposer.
    static GameObject* Camera(const std::string& name, float zoom, float tilt, float fov, float distance) {
        auto* go = GameObject::Create(name);
        auto& lens = go->AddComponent<Engine::VirtualCamera>();
        lens.SetFieldOfView(fov);
        // The distance is set on the framing body, which hangs off the lens, just where the panel
        // looks for it.
        lens.AddBody<Engine::FramingBody>().SetCameraDistance(distance);
        auto& recomposer = go->AddComponent<Engine::Recomposer>();
        recomposer.SetZoomScale(zoom);
        recomposer.SetTilt(tilt);
        return go;
    }
    template <class T>
    static T* Child(GameObject& parent, const std::string& name) {
        return &GameObject::CreateChild(name, parent.GetTransform())->AddComponent<T>();
    }
    SwitchCameraPanel& MakePanel(std::vector<GameObject*> cameras) {
        auto* go = GameObject::Create("SwitchCameraPanel");
        // Inactive while the references are filled in, so that Awake finds the sliders it has to
        // bind.
        go->SetActive(false);
        auto& panel = go->AddComponent<SwitchCameraPanel>();
        for (GameObject* camera : cameras) panel._cameraObjects.push_back(camera);
        panel._metaLocation = &GameObject::Create("MetaLocation")->GetTransform();
        panel._playerLocation = GameObject::Create("PlayerMeta");
        panel._settingsCameraPanel = GameObject::Create("SettingsCameraPanel");
        panel._cameraName = Child<Engine::Text>(*go, "CameraName");
        // Both arrays point at the panel's own Ref members in the same order, so index i means the
        // same setting in each and one loop fills all five pairs.
        Engine::Ref<Engine::Slider>* sliders[] = {&panel._sliderZoom, &panel._sliderIncline,
                                                  &panel._sliderTilt, &panel._sliderFov,
                                                  &panel._sliderDistance};
        Engine::Ref<Engine::Text>* labels[] = {&panel._textZoom, &panel._textIncline, &panel._textTilt,
                                               &panel._textFov, &panel._textDistance};
        for (int i = 0; i < 5; ++i) {
            *sliders[i] = Child<Engine::Slider>(*go, "Slider" + std::to_string(i));
            (*sliders[i])->SetMaxValue(100.0f);  // the distance keeps the scene's range
            *labels[i] = Child<Engine::Text>(*go, "Label" + std::to_string(i));
        }
        go->SetActive(true);
        // One frame lets Start run, which puts the first camera's name on the label.
        StepFrame();
        return panel;
    }
};

// Two cameras with different values show that switching loads the sliders from the new camera and
// that a moved slider changes that camera alone.
TEST_F(SwitchCameraPanelTest, StepsThroughTheCamerasAndTunesTheCurrentOne) {
    GameObject* wide = Camera("CM_Wide", 1.0f, 2.0f, 40.0f, 20.0f);
    // The tilt of -12 lies outside the slider's -10 to 10, which tells a clamped display apart
    // from a write to the camera.
    GameObject* close = Camera("CM_Close", 1.5f, -12.0f, 30.0f, 12.0f);
    auto& panel = MakePanel({wide, close});
    EXPECT_EQ(panel._cameraName->GetText(), "CM_Wide");
    // In the order zoom, incline, tilt, field of view, distance. Awake sets the first four; the
    // last is still the 0 to 100 from MakePanel.
    const std::pair<float, float> ranges[] = {{0, 5}, {0, 90}, {-10, 10}, {10, 70}, {0, 100}};
    const Engine::Slider* sliders[] = {panel._sliderZoom.Get(), panel._sliderIncline.Get(),
                                       panel._sliderTilt.Get(), panel._sliderFov.Get(),
                                       panel._sliderDistance.Get()};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sliders[i]->MinValue(), ranges[i].first) << i;
        EXPECT_EQ(sliders[i]->MaxValue(), ranges[i].second) << i;
    }

    panel.SwitchCamera();
    EXPECT_EQ(panel.CurrentCamera(), 1);
    EXPECT_FALSE(wide->ActiveSelf());
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_EQ(panel._cameraName->GetText(), "CM_Close");
    EXPECT_FLOAT_EQ(panel._sliderZoom->Value(), 1.5f);
    EXPECT_FLOAT_EQ(panel._sliderTilt->Value(), -10.0f) << "within the slider's range";
    EXPECT_FLOAT_EQ(panel._sliderFov->Value(), 30.0f);
    EXPECT_FLOAT_EQ(panel._sliderDistance->Value(), 12.0f);
    // Labels use two decimals, so 30 reads "30.00".
    EXPECT_EQ(panel._textFov->GetText(), "30.00");
    EXPECT_FLOAT_EQ(close->GetComponent<Engine::Recomposer>()->Tilt(), -12.0f)
        << "reading writes nothing back";

    // Moving a slider writes its value into the current camera only, and shows it.
    panel._sliderZoom->SetValue(2.5f);
    // SetValue notifies, unlike the call UpdateUI uses, so each of these lines runs the bound
    // write method at once.
    panel._sliderIncline->SetValue(35.0f);
    panel._sliderTilt->SetValue(4.0f);
    panel._sliderFov->SetValue(55.0f);
    panel._sliderDistance->SetValue(8.0f);
    const auto* recomposer = close->GetComponent<Engine::Recomposer>();
    const auto* lens = close->GetComponent<Engine::VirtualCamera>();
    EXPECT_FLOAT_EQ(recomposer->ZoomScale(), 2.5f);
    // The angle passes through a rotation and back, so it is compared with a tolerance.
    EXPECT_NEAR(close->GetTransform().EulerAngles().x, 35.0f, 1e-3f);
    EXPECT_FLOAT_EQ(recomposer->Tilt(), 4.0f);
    EXPECT_FLOAT_EQ(lens->FieldOfView(), 55.0f);
    EXPECT_FLOAT_EQ(lens->GetBody<Engine::FramingBody>()->CameraDistance(), 8.0f);
    EXPECT_EQ(panel._textZoom->GetText(), "2.50");
    // wide was not the current camera, so it keeps the zoom of 1.0 it was built with.
    EXPECT_FLOAT_EQ(wide->GetComponent<Engine::Recomposer>()->ZoomScale(), 1.0f);

    // (1 + 1) % 2 gives 0.
    panel.SwitchCamera();
    EXPECT_EQ(panel.CurrentCamera(), 0) << "wraps to the first";
    EXPECT_TRUE(wide->ActiveSelf());
    EXPECT_FALSE(close->ActiveSelf());
    // This is wide's own 40, although the slider last stood at 55 for the other camera.
    EXPECT_FLOAT_EQ(panel._sliderFov->Value(), 40.0f);

    // A camera object without a lens or recomposer is left alone; no cameras at all does nothing.
    auto& bare = MakePanel({GameObject::Create("Bare")});
    // There is no lens to take the 20, but the label is still written. The switch that follows
    // returns to the same camera, (0 + 1) % 1 = 0, and leaves the text alone because UpdateUI
    // finds no field of view to read.
    bare._sliderFov->SetValue(20.0f);
    bare.SwitchCamera();
    EXPECT_EQ(bare._textFov->GetText(), "20.00");
    auto& none = MakePanel({});
    // Returns before the modulo by the list's size; OpenPanel then finds no camera to read but
    // still toggles its panel.
    none.SwitchCamera();
    none.OpenPanel();
    EXPECT_EQ(none.CurrentCamera(), 0);
}

// The panel has no cameras here, since none of these buttons needs one.
TEST_F(SwitchCameraPanelTest, TheGymButtons) {
    auto& panel = MakePanel({});
    Engine::Transform& location = *panel._metaLocation;
    // Held by reference, so the checks below see each change the buttons make to the config.
    const Jolvek::MetaConfig& config = *panel._metaConfig.Get();
    EXPECT_NEAR(location.EulerAngles().y, 40.0f, 1e-3f) << "the saved isometric turn is taken on creation";
    // The location is turned at this point, so the first click goes to identity and saves false,
    // and the second goes back to 40 degrees and saves true.
    panel.SwitchIzometria();
    EXPECT_EQ(location.Rotation(), Engine::Quaternion());
    EXPECT_FALSE(config.MetaRotation());
    panel.SwitchIzometria();
    EXPECT_NEAR(location.EulerAngles().y, 40.0f, 1e-3f);
    EXPECT_TRUE(config.MetaRotation());

    panel.SwitchMoney();
    EXPECT_TRUE(config.MetaMoney());
    panel.SwitchMoney();
    EXPECT_FALSE(config.MetaMoney());

    // The settings panel was created active, so the first click hides it.
    panel.OpenPanel();
    EXPECT_FALSE(panel._settingsCameraPanel->ActiveSelf());
    panel.OpenPanel();
    EXPECT_TRUE(panel._settingsCameraPanel->ActiveSelf());

    // The player's layer: Guest, then Meta again; with the layers unknown it stays.
    GameObject& player = *panel._playerLocation;
    // No layer is defined yet, so the lookup fails and the panel's flag does not flip. That is why
    // the first click after the definitions goes to "Guest" and not to "Meta".
    panel.LayerSwitchPlayer();
    EXPECT_EQ(player.Layer(), 0);
    Engine::LayerMask::Define(20, "Meta");
    Engine::LayerMask::Define(21, "Guest");
    panel.LayerSwitchPlayer();
    EXPECT_EQ(player.Layer(), 21);
    panel.LayerSwitchPlayer();
    EXPECT_EQ(player.Layer(), 20);

    // Every machine is recorded as busy from now, and the gym model is told.
    std::vector<Jolvek::BuildingComponent*> machines;
    for (const char* name : {"Bike_1", "Treadmill_1"}) {
        auto* go = GameObject::Create(name);
        go->AddComponent<Jolvek::Builnding>();
        machines.push_back(&go->AddComponent<Jolvek::BuildingComponent>());
        // The 30 given here is the busy time that the machine without a guest still has at the end
        // of the test.
        machines.back()->Active(50, 1, 30.0f, 10.0f, TypeCurrency::Dollar);
        machines.back()->Completed();
    }
    StepFrame();
    int told = 0;
    auto listener = LocationEvents::OnActivetadeAllTraining.Subscribe([&] { ++told; });
    panel.LoadGuestAllTraining();
    EXPECT_EQ(told, 1);
    SaveFacilityDatas::Register();
    const auto saved =
        Modules::Saves::Serializer::Load<SaveFacilityDatas>(BuildingMetaLocation::DATA_TRAINING_SAVE);
    ASSERT_TRUE(saved);
    // Exactly one entry per machine. The loop accepts either name in either place, so the order in
    // which the machines are found does not matter.
    ASSERT_EQ(saved->facilityDataList.size(), 2u);
    for (const FacilityData& entry : saved->facilityDataList) {
        EXPECT_TRUE(entry.NameTraining == "Bike_1" || entry.NameTraining == "Treadmill_1")
            << entry.NameTraining;
        // No frame is stepped between the save and this check, so the clock is expected to read
        // the same time.
        EXPECT_EQ(entry.TimeBusyUtc(), Engine::Clock::UtcNow());
    }

    // A training under way ends 10 s after it began; a machine not training keeps its time.
    machines[0]->SetGuest();
    // Only machines[0] has a guest, so its time drops to DEBUG_TIME_BUSY while the other shows
    // that idle machines are passed over.
    panel.UpdateTime();
    EXPECT_FLOAT_EQ(machines[0]->Builnding()->TimeBusy(), Jolvek::BuildingComponent::DEBUG_TIME_BUSY);
    EXPECT_FLOAT_EQ(machines[1]->Builnding()->TimeBusy(), 30.0f);
}

}  // namespace
