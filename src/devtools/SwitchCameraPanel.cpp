/*
 * Ties five sliders to the camera object that _current points at. Values flow two ways: UpdateUI
 * copies the camera's settings into the sliders without notifying, and a moved slider runs its
 * bound UpdateCameraSettings method, which writes the camera and the label. Awake sets the ranges
 * and listeners that this depends on. The other buttons work apart from the cameras: they change
 * MetaConfig, the location's rotation, the saved training data or the player's layer, or signal
 * the gym through LocationEvents.
 */
#include "devtools/SwitchCameraPanel.h"

#include <fmt/format.h>

#include "core/saves/Serializer.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/Recomposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/LayerMask.h"
#include "gym/BuildingComponent.h"
#include "gym/BuildingMetaLocation.h"
#include "gym/LocationEvents.h"
#include "gym/SaveFacilityDatas.h"

namespace {

Engine::Quaternion Isometric() {
    return Engine::Quaternion::AngleAxis(SwitchCameraPanel::ISOMETRIC_ANGLE, Engine::Vector3::Up());
}

void SetRange(Engine::Slider* slider, float min, float max) {
    if (!slider) return;
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
}

// A missing slider reads as 0, so in UpdateUI its label shows 0.00 whatever the camera holds.
float Value(const Engine::Slider* slider) {
    return slider ? slider->Value() : 0.0f;
}

// Euler angles come back in [0, 360): a camera looking up shows a negative incline.
float Signed(float degrees) {
    // For example 350 becomes -10, while exactly 180 stays 180.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

}  // namespace

void SwitchCameraPanel::Awake() {
    // Ranges are set before the listeners are bound, so setting them cannot write to a camera. The
    // distance slider gets no range here and keeps the one from the scene.
    SetRange(_sliderZoom.Get(), 0.0f, ZOOM_MAX);
    SetRange(_sliderIncline.Get(), 0.0f, INCLINE_MAX);
    SetRange(_sliderTilt.Get(), -TILT_RANGE, TILT_RANGE);
    SetRange(_sliderFov.Get(), FOV_MIN, FOV_MAX);
    // The member pointer lets one lambda bind all five sliders. The event's float is dropped
    // because each write method reads its slider itself.
    const auto bind = [this](Engine::Slider* slider, void (SwitchCameraPanel::*write)()) {
        if (slider) slider->OnValueChanged().AddListener(*this, [this, write](float) { (this->*write)(); });
    };
    bind(_sliderZoom.Get(), &SwitchCameraPanel::UpdateCameraSettingsZoom);
    bind(_sliderIncline.Get(), &SwitchCameraPanel::UpdateCameraSettingsIncline);
    bind(_sliderTilt.Get(), &SwitchCameraPanel::UpdateCameraSettingsTint);
    bind(_sliderFov.Get(), &SwitchCameraPanel::UpdateCameraSettingsFOV);
    bind(_sliderDistance.Get(), &SwitchCameraPanel::UpdateCameraSettingsDistance);
    // Restores the saved turn; without a config the location goes to the identity rotation.
    if (Engine::Transform* location = _metaLocation.Get()) {
        const Jolvek::MetaConfig* config = _metaConfig.Get();
        location->SetRotation(config && config->MetaRotation() ? Isometric() : Engine::Quaternion());
    }
}

void SwitchCameraPanel::Start() {
    _current = 0;
    ShowName();
}

// Null for an empty list and for an unset entry alike, so callers need just one check.
Engine::GameObject* SwitchCameraPanel::Current() const {
    if (_current < 0 || _current >= int(_cameraObjects.size())) return nullptr;
    return _cameraObjects[size_t(_current)].Get();
}

void SwitchCameraPanel::ShowName() {
    Engine::GameObject* camera = Current();
    if (camera && _cameraName) _cameraName->SetText(camera->Name());
}

void SwitchCameraPanel::Show(Engine::Text* label, float value) {
    if (label) label->SetText(fmt::format("{:.2f}", value));
}

void SwitchCameraPanel::SwitchCamera() {
    // With an empty list the modulo below would divide by zero.
    if (_cameraObjects.empty()) return;
    _current = (_current + 1) % int(_cameraObjects.size());
    // All go off before one goes on, so a single camera stays active whatever state the scene
    // began in.
    for (const auto& camera : _cameraObjects)
        if (camera) camera->SetActive(false);
    if (Engine::GameObject* camera = Current()) camera->SetActive(true);
    ShowName();
    UpdateUI();
}

void SwitchCameraPanel::UpdateUI() {
    Engine::GameObject* camera = Current();
    if (!camera) return;
    // Setting without notifying keeps a read from writing back: a camera tilt of -12 puts the
    // slider at -10 while the camera keeps -12. The label is taken from the slider afterwards, so
    // it shows -10.00.
    const auto read = [](Engine::Slider* slider, Engine::Text* label, float value) {
        if (slider) slider->SetValueWithoutNotify(value);
        Show(label, Value(slider));
    };
    const auto* recomposer = camera->GetComponent<Engine::Recomposer>();
    const auto* lens = camera->GetComponent<Engine::VirtualCamera>();
    // The framing body belongs to the lens, so a camera without a VirtualCamera has no distance to
    // read either.
    const auto* framing = lens ? lens->GetBody<Engine::FramingBody>() : nullptr;
    if (recomposer) read(_sliderZoom.Get(), _textZoom.Get(), recomposer->ZoomScale());
    // The incline comes from the transform and needs no camera component. Without Signed, a camera
    // at 350 degrees would push the slider to its top end instead of to 0.
    read(_sliderIncline.Get(), _textIncline.Get(), Signed(camera->GetTransform().EulerAngles().x));
    if (recomposer) read(_sliderTilt.Get(), _textTilt.Get(), recomposer->Tilt());
    if (lens) read(_sliderFov.Get(), _textFov.Get(), lens->FieldOfView());
    if (framing) read(_sliderDistance.Get(), _textDistance.Get(), framing->CameraDistance());
}

// The camera is written only if it has a Recomposer, but the label follows the slider either way.
void SwitchCameraPanel::UpdateCameraSettingsZoom() {
    Engine::GameObject* camera = Current();
    if (auto* recomposer = camera ? camera->GetComponent<Engine::Recomposer>() : nullptr)
        recomposer->SetZoomScale(Value(_sliderZoom.Get()));
    Show(_textZoom.Get(), Value(_sliderZoom.Get()));
}

void SwitchCameraPanel::UpdateCameraSettingsIncline() {
    if (Engine::GameObject* camera = Current())
        camera->GetTransform().SetEulerAngles({Value(_sliderIncline.Get()), 0.0f, 0.0f});
    Show(_textIncline.Get(), Value(_sliderIncline.Get()));
}

void SwitchCameraPanel::UpdateCameraSettingsTint() {
    Engine::GameObject* camera = Current();
    if (auto* recomposer = camera ? camera->GetComponent<Engine::Recomposer>() : nullptr)
        recomposer->SetTilt(Value(_sliderTilt.Get()));
    Show(_textTilt.Get(), Value(_sliderTilt.Get()));
}

void SwitchCameraPanel::UpdateCameraSettingsFOV() {
    Engine::GameObject* camera = Current();
    if (auto* lens = camera ? camera->GetComponent<Engine::VirtualCamera>() : nullptr)
        lens->SetFieldOfView(Value(_sliderFov.Get()));
    Show(_textFov.Get(), Value(_sliderFov.Get()));
}

void SwitchCameraPanel::UpdateCameraSettingsDistance() {
    Engine::GameObject* camera = Current();
    auto* lens = camera ? camera->GetComponent<Engine::VirtualCamera>() : nullptr;
    if (auto* framing = lens ? lens->GetBody<Engine::FramingBody>() : nullptr)
        framing->SetCameraDistance(Value(_sliderDistance.Get()));
    Show(_textDistance.Get(), Value(_sliderDistance.Get()));
}

void SwitchCameraPanel::SwitchIzometria() {
    Engine::Transform* location = _metaLocation.Get();
    if (!location) return;
    // The state is taken from the transform, not from the config, so both agree after a click even
    // if they differed before: identity turns to 40 degrees and saves true, any other rotation
    // goes to identity and saves false.
    const bool unrotated = location->Rotation() == Engine::Quaternion();
    location->SetRotation(unrotated ? Isometric() : Engine::Quaternion());
    if (Jolvek::MetaConfig* config = _metaConfig.Get()) config->SetMetaRotation(unrotated);
}

void SwitchCameraPanel::SwitchMoney() {
    if (Jolvek::MetaConfig* config = _metaConfig.Get()) config->SetMetaMoney(!config->MetaMoney());
}

void SwitchCameraPanel::LoadGuestAllTraining() {
    SaveFacilityDatas record;
    // Read once, so all machines in the batch get the same start time.
    const Engine::DateTime now = Engine::Clock::UtcNow();
    for (const Jolvek::BuildingComponent* building :
         Engine::GameObject::FindObjectsOfType<Jolvek::BuildingComponent>())
        record.facilityDataList.push_back({building->GetGameObject().Name(), now});
    SaveFacilityDatas::Register();
    // Saved before the event fires, so a listener that loads this record finds the new entries.
    Modules::Saves::Serializer::Save(BuildingMetaLocation::DATA_TRAINING_SAVE, record);
    LocationEvents::OnActivetadeAllTraining.Invoke();
}

void SwitchCameraPanel::UpdateTime() {
    LocationEvents::OnDebugUpTime.Invoke();
}

void SwitchCameraPanel::OpenPanel() {
    // Runs before the toggle, so the panel opens with the current camera's values.
    UpdateUI();
    if (Engine::GameObject* panel = _settingsCameraPanel.Get()) panel->SetActive(!panel->ActiveSelf());
}

void SwitchCameraPanel::LayerSwitchPlayer() {
    Engine::GameObject* player = _playerLocation.Get();
    if (!player) return;
    // The flag picks the target, not the object's actual layer; it starts false, so the first move
    // is to "Guest".
    const char* name = _playerOnGuestLayer ? "Meta" : "Guest";
    const int layer = Engine::LayerMask::NameToLayer(name);
    // Returning here leaves the flag as it was, so the next click tries the same layer name again.
    if (layer < 0) {
        Engine::Log::Warningf("SwitchCameraPanel: there is no layer \"{}\"", name);
        return;
    }
    player->SetLayer(layer);
    _playerOnGuestLayer = !_playerOnGuestLayer;
}
