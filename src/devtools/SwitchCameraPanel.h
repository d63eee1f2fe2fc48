#pragma once
// The gym's camera tuning panel: steps through the gym's virtual cameras and
// tunes the current one with five sliders (zoom scale, incline, tilt, field of
// view, framing distance), each with a label showing its value. Its other
// buttons turn the gym to its isometric angle, flip the money effect of the
// guests, start a training on every machine at once, shorten the trainings
// under way and move the gym player between the layers "Meta" and "Guest".
//
// A camera object carries an Engine::VirtualCamera (field of view, and its
// framing body's distance) and an Engine::Recomposer (zoom scale and tilt); a
// part it lacks is left alone.
#include <vector>

#include "core/settings/MetaConfig.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SwitchCameraPanel : public Engine::Behaviour {
public:
    static constexpr float ISOMETRIC_ANGLE = 40.0f;
    static constexpr float ZOOM_MAX = 5.0f;
    static constexpr float INCLINE_MAX = 90.0f;
    static constexpr float TILT_RANGE = 10.0f;
    static constexpr float FOV_MIN = 10.0f;
    static constexpr float FOV_MAX = 70.0f;

    // Set in the scene.
    std::vector<Engine::Ref<Engine::GameObject>> _cameraObjects;
    Engine::Ref<Engine::Transform> _metaLocation;
    Engine::Ref<Engine::GameObject> _playerLocation;
    Engine::Ref<Engine::GameObject> _settingsCameraPanel;
    SettingsAssetRef<Jolvek::MetaConfig> _metaConfig{"Settings/MetaConfig"};
    Engine::Ref<Engine::Text> _cameraName;
    Engine::Ref<Engine::Slider> _sliderZoom, _sliderIncline, _sliderTilt, _sliderFov, _sliderDistance;
    Engine::Ref<Engine::Text> _textZoom, _textIncline, _textTilt, _textFov, _textDistance;

    // The index of the current camera in _cameraObjects.
    int CurrentCamera() const { return _current; }

    void Awake() override;
    void Start() override;

    void SwitchCamera();
    // The sliders and their labels take the current camera's values.
    void UpdateUI();
    void UpdateCameraSettingsZoom();
    // The camera's rotation becomes (incline, 0, 0).
    void UpdateCameraSettingsIncline();
    void UpdateCameraSettingsTint();
    void UpdateCameraSettingsFOV();
    void UpdateCameraSettingsDistance();
    void SwitchIzometria();
    void SwitchMoney();
    // Records every machine of the scene as busy from now in "DataTraining" and
    // tells the gym model to put a guest on each.
    void LoadGuestAllTraining();
    // The trainings under way end 10 seconds after they began.
    void UpdateTime();
    void OpenPanel();
    void LayerSwitchPlayer();

private:
    Engine::GameObject* Current() const;
    void ShowName();
    static void Show(Engine::Text* label, float value);

    int _current = 0;
    bool _playerOnGuestLayer = false;
};
