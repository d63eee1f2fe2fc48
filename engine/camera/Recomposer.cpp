/*
 * Works through the corrections alone and leaves the raw pose untouched: first it holds back part
 * of the change since the last update, then it adds the turn and the zoom.
 */
#include "engine/camera/Recomposer.h"

#include "engine/camera/CameraState.h"

namespace Engine {

void Recomposer::PostPipelineStage(VirtualCamera&, CameraStage stage, CameraState& state, float deltaTime) {
    if (stage != _stage) return;
    if (deltaTime >= 0.0f && _hasPrevious) {
        Vector3 position = state.FinalPosition();
        Vector3 held = Vector3::Lerp(_previousPosition, position, _followAttachment);
        state.SetPositionCorrection(state.PositionCorrection() + (held - position));
        Quaternion orientation = state.FinalOrientation();
        Quaternion heldTurn = Quaternion::Slerp(_previousOrientation, orientation, _lookAtAttachment);
        // The final orientation is raw times correction, so appending inverse(orientation) *
        // heldTurn makes it exactly heldTurn.
        state.SetOrientationCorrection(state.OrientationCorrection() *
                                       (Quaternion::Inverse(orientation) * heldTurn));
    }
    // Saved before the tilt is added; otherwise, with LookAtAttachment 0, a tilt of 5 would grow
    // to 10, then 15.
    _previousPosition = state.FinalPosition();
    _previousOrientation = state.FinalOrientation();
    _hasPrevious = true;
    state.SetOrientationCorrection(state.OrientationCorrection() * Quaternion::Euler(_tilt, _pan, _dutch));
    state.SetFieldOfView(Mathf::Clamp(state.FieldOfView() * _zoomScale, 1.0f, 179.0f));
}

}  // namespace Engine
