#pragma once
// A body that keeps the follow target framed: the camera keeps its
// orientation and moves so that the tracked point (the target's position plus
// TrackedObjectOffset in the target's own axes) sits at (ScreenX, ScreenY) of
// the viewport, CameraDistance in front of it. The move is damped along the
// camera's own x, y and z axes (damping in seconds to cover 99% of the way).
#include "engine/camera/CameraBody.h"
#include "engine/math/Vector3.h"

namespace Engine {

class FramingBody : public CameraBody {
public:
    Vector3 TrackedObjectOffset() const { return _offset; }
    void SetTrackedObjectOffset(Vector3 v) { _offset = v; }
    float XDamping() const { return _damping.x; }
    void SetXDamping(float v) { _damping.x = Mathf::Max(0.0f, v); }
    float YDamping() const { return _damping.y; }
    void SetYDamping(float v) { _damping.y = Mathf::Max(0.0f, v); }
    float ZDamping() const { return _damping.z; }
    void SetZDamping(float v) { _damping.z = Mathf::Max(0.0f, v); }
    float CameraDistance() const { return _distance; }
    void SetCameraDistance(float d) { _distance = Mathf::Max(0.01f, d); }
    // Viewport position of the tracked point, (0.5, 0.5) the centre.
    float ScreenX() const { return _screenX; }
    void SetScreenX(float v) { _screenX = v; }
    float ScreenY() const { return _screenY; }
    void SetScreenY(float v) { _screenY = v; }
    // Width over height used to place ScreenX (the screen's unless set).
    void SetAspect(float aspect) { _aspect = aspect; }

    // The point being framed this update.
    Vector3 TrackedPoint() const { return _trackedPoint; }

    void MutateCameraState(VirtualCamera& camera, CameraState& state, float deltaTime) override;

private:
    Vector3 _offset{};
    Vector3 _damping{1.0f, 1.0f, 1.0f};
    float _distance = 10.0f;
    float _screenX = 0.5f;
    float _screenY = 0.5f;
    float _aspect = 0.0f;
    Vector3 _trackedPoint{};
};

}  // namespace Engine
