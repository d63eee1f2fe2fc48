/*
 * Splits the current and the wanted view direction into yaw and pitch, damps each difference on
 * its own and rebuilds the raw orientation from the two angles with zero roll.
 */
#include "engine/camera/Composer.h"

#include "engine/camera/CameraState.h"
#include "engine/camera/Damper.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
// Yaw about world up and pitch (positive looks down) of a direction.
void YawPitch(Vector3 forward, float& yaw, float& pitch) {
    forward = forward.Normalized();
    yaw = Mathf::Atan2(forward.x, forward.z) * Mathf::Rad2Deg;
    // Rounding can push y just past 1, where Asin would give NaN.
    pitch = -Mathf::Asin(Mathf::Clamp(forward.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
}  // namespace

void Composer::MutateCameraState(VirtualCamera& camera, CameraState& state, float deltaTime) {
    Transform* target = camera.LookAt();
    if (!target) return;
    Vector3 point = target->Position() + target->Rotation() * _offset;
    Vector3 toTarget = point - state.RawPosition();
    // Within 0.0001 units of the point there is no usable direction, so the orientation stays.
    if (toTarget.SqrMagnitude() < 1e-8f) return;
    float wantedYaw, wantedPitch, yaw, pitch;
    YawPitch(toTarget, wantedYaw, wantedPitch);
    YawPitch(state.RawOrientation() * Vector3::Forward(), yaw, pitch);
    // DeltaAngle takes the short way round: from 170 to -170 degrees it turns +20, not -340.
    yaw += Damper::Damp(Mathf::DeltaAngle(yaw, wantedYaw), _horizontal, deltaTime);
    pitch += Damper::Damp(wantedPitch - pitch, _vertical, deltaTime);
    state.SetRawOrientation(Quaternion::Euler(pitch, yaw, 0.0f));
}

}  // namespace Engine
