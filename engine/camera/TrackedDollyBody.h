#pragma once
// A body that puts the camera on a path at PathPosition (in PositionUnits),
// shifted by PathOffset in the path's axes there; the move is damped along
// the path's x, y and z axes. CameraUp chooses the orientation: Default
// leaves it to the aim stage, Path takes the path's orientation, PathNoRoll
// the path's orientation without its roll.
#include "engine/camera/CameraBody.h"
#include "engine/camera/SmoothPath.h"
#include "engine/scene/Ref.h"

namespace Engine {

enum class DollyCameraUp { Default = 0, Path = 1, PathNoRoll = 2 };

class TrackedDollyBody : public CameraBody {
public:
    SmoothPath* Path() const { return _path.Get(); }
    void SetPath(SmoothPath* path) { _path = path; }
    float PathPosition() const { return _pathPosition; }
    void SetPathPosition(float v) { _pathPosition = v; }
    PathPositionUnits PositionUnits() const { return _units; }
    void SetPositionUnits(PathPositionUnits u) { _units = u; }
    Vector3 PathOffset() const { return _offset; }
    void SetPathOffset(Vector3 v) { _offset = v; }
    DollyCameraUp CameraUp() const { return _cameraUp; }
    void SetCameraUp(DollyCameraUp up) { _cameraUp = up; }
    float XDamping() const { return _damping.x; }
    void SetXDamping(float v) { _damping.x = Mathf::Max(0.0f, v); }
    float YDamping() const { return _damping.y; }
    void SetYDamping(float v) { _damping.y = Mathf::Max(0.0f, v); }
    float ZDamping() const { return _damping.z; }
    void SetZDamping(float v) { _damping.z = Mathf::Max(0.0f, v); }

    void MutateCameraState(VirtualCamera& camera, CameraState& state, float deltaTime) override;

private:
    Ref<SmoothPath> _path;
    float _pathPosition = 0.0f;
    PathPositionUnits _units = PathPositionUnits::PathUnits;
    Vector3 _offset{};
    DollyCameraUp _cameraUp = DollyCameraUp::Default;
    Vector3 _damping{0.0f, 0.0f, 1.0f};
};

}  // namespace Engine
