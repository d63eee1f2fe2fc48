/*
 * Holds the numbers, curves and two camera records of the drone ride, to be filled from a settings
 * file through DeclareFields. The plain numbers start at zero, so until content is loaded both
 * elevation helpers return zero whatever their curve gives. The helpers turn a curve argument into
 * a ride value, and the getters hand back the stored values unchanged.
 */
#pragma once
// The drone ride.
#include <string>
#include <vector>

#include "core/settings/CameraStateSettings.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Jolvek {

struct ObstacleDroneSettings {
    Engine::Vector3 _droneInHandLocalPosition{};
    float _droneAlignDuration = 0.0f;
    float _speedForward = 0.0f;
    float _mountDuration = 0.0f;
    float _elevation = 0.0f;
    Engine::AnimationCurve _mountCurve{};
    Engine::AnimationCurve _mountForwardCurve{};
    float _dismountDuration = 0.0f;
    Engine::AnimationCurve _dismountCurve{};
    CameraStateSettings _cameraSettingsRun{};
    CameraStateSettings _cameraSettingsDrone{};

    Engine::Vector3 DroneInHandLocalPosition() const { return _droneInHandLocalPosition; }
    float DroneAlignDuration() const { return _droneAlignDuration; }
    float SpeedForward() const { return _speedForward; }
    float MountDuration() const { return _mountDuration; }
    float Elevation() const { return _elevation; }
    float DismountDuration() const { return _dismountDuration; }
    const CameraStateSettings& CameraSettingsRun() const { return _cameraSettingsRun; }
    const CameraStateSettings& CameraSettingsDrone() const { return _cameraSettingsDrone; }

    // The curve gives a factor and _elevation the scale: a curve value of 0.5 with an elevation of
    // 4 yields 2. The argument goes to the curve as it comes, not divided by _mountDuration.
    float ElevationDuringMount(float t) const { return _mountCurve.Evaluate(t) * _elevation; }
    // Returns the raw curve value, with no scaling, unlike the two elevation helpers.
    float PositionDuringMount(float t) const { return _mountForwardCurve.Evaluate(t); }
    float ElevationDuringDismount(float t) const { return _dismountCurve.Evaluate(t) * _elevation; }

    // A member left out here would keep its initial value after a load.
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _droneInHandLocalPosition);
        ENGINE_SETTINGS_FIELD(f, _droneAlignDuration);
        ENGINE_SETTINGS_FIELD(f, _speedForward);
        ENGINE_SETTINGS_FIELD(f, _mountDuration);
        ENGINE_SETTINGS_FIELD(f, _elevation);
        ENGINE_SETTINGS_FIELD(f, _mountCurve);
        ENGINE_SETTINGS_FIELD(f, _mountForwardCurve);
        ENGINE_SETTINGS_FIELD(f, _dismountDuration);
        ENGINE_SETTINGS_FIELD(f, _dismountCurve);
        ENGINE_SETTINGS_FIELD(f, _cameraSettingsRun);
        ENGINE_SETTINGS_FIELD(f, _cameraSettingsDrone);
    }
};

}  // namespace Jolvek
