#pragma once
// The body stage of a virtual camera: places the camera (position, and for
// some bodies orientation). Owned by the virtual camera.
namespace Engine {

class CameraState;
class VirtualCamera;

class CameraBody {
public:
    virtual ~CameraBody() = default;
    // deltaTime < 0: the camera's first update after going live (no damping).
    virtual void MutateCameraState(VirtualCamera& camera, CameraState& state, float deltaTime) = 0;
};

}  // namespace Engine
