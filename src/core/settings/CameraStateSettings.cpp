/*
 * Blends or copies camera settings into an existing object, whose statePosition is left alone
 * either way.
 */
#include "core/settings/CameraStateSettings.h"

#include "engine/math/Mathf.h"

namespace {
// Lerp(10, 20, 0.25) gives 12.5. The range of t is not limited here; LerpValues does that.
float Lerp(float a, float b, float t) {
    return a + t * (b - a);
}
Engine::Vector3 Lerp(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
    return Engine::Vector3(Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t));
}
}  // namespace

void CameraStateSettings::LerpValues(CameraStateSettings& s, const CameraStateSettings& from,
                                     const CameraStateSettings& to, float t) {
    // Keeps the blend between the two ends. Each line below reads only the field it writes, so s
    // may be the same object as from or to.
    t = Engine::Mathf::Clamp01(t);
    s.trackedObjectOffset = Lerp(from.trackedObjectOffset, to.trackedObjectOffset, t);
    // Blended as plain numbers: 350 to 10 passes through 180 and doesn't wrap at 360.
    s.rotation = Lerp(from.rotation, to.rotation, t);
    s.dampSpeed = Lerp(from.dampSpeed, to.dampSpeed, t);
    s.tInt = Lerp(from.tInt, to.tInt, t);
    s.zoomFolowing = Lerp(from.zoomFolowing, to.zoomFolowing, t);
    s.cameraOffset = Lerp(from.cameraOffset, to.cameraOffset, t);
    s.pan = Lerp(from.pan, to.pan, t);
    s.speedOffset = Lerp(from.speedOffset, to.speedOffset, t);
    s.speedZoomCamera = Lerp(from.speedZoomCamera, to.speedZoomCamera, t);
    s.speedTInt = Lerp(from.speedTInt, to.speedTInt, t);
}

void CameraStateSettings::CopyValues(CameraStateSettings& s, const CameraStateSettings& c) {
    // Must be saved first, as the assignment overwrites the whole object.
    PlayerStates keep = s.statePosition;
    s = c;
    s.statePosition = keep;
}
