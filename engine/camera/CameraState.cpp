/*
 * Blends the final poses, so both sides' corrections end up in the raw pose of the result.
 */
#include "engine/camera/CameraState.h"

namespace Engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    t = Mathf::Clamp01(t);
    CameraState s;
    s.SetRawPosition(Vector3::Lerp(a.FinalPosition(), b.FinalPosition(), t));
    s.SetRawOrientation(Quaternion::Slerp(a.FinalOrientation(), b.FinalOrientation(), t));
    s.SetFieldOfView(Mathf::Lerp(a.FieldOfView(), b.FieldOfView(), t));
    // Not blended: b's up applies even at t = 0.
    s.SetReferenceUp(b.ReferenceUp());
    return s;
}

}  // namespace Engine
