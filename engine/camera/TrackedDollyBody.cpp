/*
 * Moves the camera's raw position toward an offset point on a path, starting from the position
 * already in the state, and optionally takes over the path's orientation.
 */
#include "engine/camera/TrackedDollyBody.h"

#include "engine/camera/CameraState.h"
#include "engine/camera/Damper.h"

namespace Engine {

void TrackedDollyBody::MutateCameraState(VirtualCamera&, CameraState& state, float deltaTime) {
    SmoothPath* path = _path.Get();
    if (!path) return;
    Quaternion pathOrientation = path->EvaluateOrientationAtUnit(_pathPosition, _units);
    Vector3 wanted = path->EvaluatePositionAtUnit(_pathPosition, _units) + pathOrientation * _offset;
    // The gap is turned into the path's axes so that each axis gets its own damping: where the
    // path heads along world x, a world x gap of 5 becomes (0, 0, 5) and takes the z damping.
    Vector3 delta = Quaternion::Inverse(pathOrientation) * (wanted - state.RawPosition());
    state.SetRawPosition(state.RawPosition() + pathOrientation * Damper::Damp(delta, _damping, deltaTime));
    if (_cameraUp == DollyCameraUp::Path) {
        state.SetRawOrientation(pathOrientation);
    } else if (_cameraUp == DollyCameraUp::PathNoRoll) {
        state.SetRawOrientation(
            Quaternion::LookRotation(pathOrientation * Vector3::Forward(), state.ReferenceUp()));
    }
}

}  // namespace Engine
