/*
 * Holds one character state's camera parameters and gives helpers to blend or copy them between
 * records. The loader fills a record through DeclareFields, and GameCameraSettings keeps a list of
 * them. LerpValues and CopyValues then write into a separate working record whose own
 * statePosition is kept, so the blend target never takes on the identity of its source. A
 * dampSpeed going from 2 to 6 is 3 at t = 0.25, and 6 at t = 1 or above.
 */
#pragma once
// Camera parameters of one character state.
#include <string>
#include <vector>

#include "core/settings/PlayerStates.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

struct CameraStateSettings {
    // Says which state the record belongs to. It is a label, not a parameter, which is why
    // blending and copying leave it alone.
    PlayerStates statePosition = PlayerStates::None;
    Engine::Vector3 trackedObjectOffset{};
    // Blended as plain numbers with no wrap-around: halfway between 350 and 10 is 180, not 0.
    Engine::Vector3 rotation{};
    float dampSpeed = 0.0f;
    float tInt = 0.0f;
    float zoomFolowing = 0.0f;
    Engine::Vector3 cameraOffset{};
    float pan = 0.0f;
    // The three speeds default to 3 while the other numbers default to 0. They are parameters too,
    // so a blend changes them along with the rest.
    float speedOffset = 3.0f;
    float speedZoomCamera = 3.0f;
    float speedTInt = 3.0f;

    PlayerStates StatePosition() const { return statePosition; }
    void SetStatePosition(PlayerStates v) { statePosition = v; }
    Engine::Vector3 TrackedObjectOffset() const { return trackedObjectOffset; }
    void SetTrackedObjectOffset(Engine::Vector3 v) { trackedObjectOffset = v; }
    Engine::Vector3 Rotation() const { return rotation; }
    void SetRotation(Engine::Vector3 v) { rotation = v; }
    float DampSpeed() const { return dampSpeed; }
    void SetDampSpeed(float v) { dampSpeed = v; }
    float TInt() const { return tInt; }
    void SetTInt(float v) { tInt = v; }
    float ZoomFolowing() const { return zoomFolowing; }
    void SetZoomFolowing(float v) { zoomFolowing = v; }
    Engine::Vector3 CameraOffset() const { return cameraOffset; }
    void SetCameraOffset(Engine::Vector3 v) { cameraOffset = v; }
    float Pan() const { return pan; }
    void SetPan(float v) { pan = v; }
    float SpeedOffset() const { return speedOffset; }
    void SetSpeedOffset(float v) { speedOffset = v; }
    float SpeedZoomCamera() const { return speedZoomCamera; }
    void SetSpeedZoomCamera(float v) { speedZoomCamera = v; }
    float SpeedTInt() const { return speedTInt; }
    void SetSpeedTInt(float v) { speedTInt = v; }

    // Sets the ten parameters of `settingsToChange` to from + clamp01(t) x (to - from); statePosition stays.
    static void LerpValues(CameraStateSettings& settingsToChange, const CameraStateSettings& from,
                           const CameraStateSettings& to, float t);
    // Copies the ten parameters; statePosition stays.
    static void CopyValues(CameraStateSettings& settingsToChange, const CameraStateSettings& copyFrom);

    // A new parameter has to be added here to be loaded, and in LerpValues and CopyValues to be
    // blended and copied.
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, statePosition);
        ENGINE_SETTINGS_FIELD(f, trackedObjectOffset);
        ENGINE_SETTINGS_FIELD(f, rotation);
        ENGINE_SETTINGS_FIELD(f, dampSpeed);
        ENGINE_SETTINGS_FIELD(f, tInt);
        ENGINE_SETTINGS_FIELD(f, zoomFolowing);
        ENGINE_SETTINGS_FIELD(f, cameraOffset);
        ENGINE_SETTINGS_FIELD(f, pan);
        ENGINE_SETTINGS_FIELD(f, speedOffset);
        ENGINE_SETTINGS_FIELD(f, speedZoomCamera);
        ENGINE_SETTINGS_FIELD(f, speedTInt);
    }
};
