/*
 * Groups the camera records of the character states into one loadable object. The loader reaches
 * the nested records through _cameraStateSettings, each described by its own DeclareFields.
 */
#pragma once
// The runner camera's per-state settings.
#include <vector>

#include "core/settings/CameraStateSettings.h"
#include "engine/assets/SettingsFields.h"

struct GameCameraSettings {
    float _dampSpeed = 0.0f;          // not read
    float _dampSpeedRotation = 0.0f;  // not read
    float _fovCamera = 0.0f;          // not read
    // Nothing here rejects an empty list or two records with the same statePosition, so code that
    // searches it must settle both cases.
    std::vector<CameraStateSettings> _cameraStateSettings;

    float DampSpeed() const { return _dampSpeed; }
    void SetDampSpeed(float v) { _dampSpeed = v; }
    float DampSpeedRotation() const { return _dampSpeedRotation; }
    void SetDampSpeedRotation(float v) { _dampSpeedRotation = v; }
    float FovCamera() const { return _fovCamera; }
    void SetFovCamera(float v) { _fovCamera = v; }
    // Gives the live list: edits through it change these settings, and resizing it can invalidate
    // references to its records.
    std::vector<CameraStateSettings>& CameraState() { return _cameraStateSettings; }
    const std::vector<CameraStateSettings>& CameraState() const { return _cameraStateSettings; }
    // Takes the list by value and moves it in, so a temporary is stored without copying its
    // records.
    void SetCameraState(std::vector<CameraStateSettings> v) { _cameraStateSettings = std::move(v); }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _dampSpeed);
        ENGINE_SETTINGS_FIELD(f, _dampSpeedRotation);
        ENGINE_SETTINGS_FIELD(f, _fovCamera);
        ENGINE_SETTINGS_FIELD(f, _cameraStateSettings);
    }
};
