#pragma once
// The aim stage of a virtual camera: turns the camera. Owned by the virtual camera.
namespace Engine {

class CameraState;
class VirtualCamera;

class CameraAim {
public:
    virtual ~CameraAim() = default;
    // deltaTime < 0: the camera's first update after going live (no damping).
    virtual void MutateCameraState(VirtualCamera& camera, CameraState& state, float deltaTime) = 0;
};

}  // namespace Engine
