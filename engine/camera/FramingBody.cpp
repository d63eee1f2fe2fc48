/*
 * Compares where the tracked point is with where it should be, both in camera space, then turns
 * the damped difference back to world space and adds it to the raw position.
 */
#include "engine/camera/FramingBody.h"

#include "engine/camera/CameraState.h"
#include "engine/camera/Damper.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Screen.h"
#include "engine/scene/Transform.h"

namespace Engine {

void FramingBody::MutateCameraState(VirtualCamera& camera, CameraState& state, float deltaTime) {
    Transform* follow = camera.Follow();
    if (!follow) return;
    _trackedPoint = follow->Position() + follow->Rotation() * _offset;
    Quaternion orientation = state.RawOrientation();
    Vector3 position = state.RawPosition();
    float aspect = _aspect > 0.0f
                       ? _aspect
                       : (Screen::Height() > 0 ? float(Screen::Width()) / float(Screen::Height()) : 1.0f);
    // Half the view's height at unit distance. With a 60 degree field of view, distance 10 and
    // ScreenY 0.75, the wanted y is 0.5 * 0.577 * 10, about 2.89.
    float tanHalf = Mathf::Tan(state.FieldOfView() * 0.5f * Mathf::Deg2Rad);
    // Where the tracked point should sit in the camera's frame.
    Vector3 wanted((_screenX - 0.5f) * 2.0f * tanHalf * aspect * _distance,
                   (_screenY - 0.5f) * 2.0f * tanHalf * _distance, _distance);
    Vector3 actual = Quaternion::Inverse(orientation) * (_trackedPoint - position);
    // The camera moves by the point's excess: a point 12 ahead with 10 wanted moves it 2 forward.
    Vector3 move = Damper::Damp(actual - wanted, _damping, deltaTime);
    state.SetRawPosition(position + orientation * move);
}

}  // namespace Engine
