#pragma once
// An extension that recomposes the shot after a stage (Finalize unless set):
// - FollowAttachment and LookAtAttachment (0..1): how much of this update's
//   change of position and of orientation the camera takes; 1 follows fully,
//   0 holds the previous pose;
// - Tilt (positive looks down), Pan (positive turns right) and Dutch (roll),
//   in degrees, turned on top of the orientation;
// - ZoomScale multiplies the field of view (the result kept in [1, 179]).
#include "engine/camera/CameraExtension.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Recomposer : public CameraExtension {
public:
    CameraStage Stage() const { return _stage; }
    void SetStage(CameraStage s) { _stage = s; }
    float Tilt() const { return _tilt; }
    void SetTilt(float degrees) { _tilt = degrees; }
    float Pan() const { return _pan; }
    void SetPan(float degrees) { _pan = degrees; }
    float Dutch() const { return _dutch; }
    void SetDutch(float degrees) { _dutch = degrees; }
    float ZoomScale() const { return _zoomScale; }
    void SetZoomScale(float v) { _zoomScale = v; }
    float FollowAttachment() const { return _followAttachment; }
    void SetFollowAttachment(float v) { _followAttachment = Mathf::Clamp01(v); }
    float LookAtAttachment() const { return _lookAtAttachment; }
    void SetLookAtAttachment(float v) { _lookAtAttachment = Mathf::Clamp01(v); }

    void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state,
                           float deltaTime) override;

private:
    CameraStage _stage = CameraStage::Finalize;
    float _tilt = 0.0f;
    float _pan = 0.0f;
    float _dutch = 0.0f;
    float _zoomScale = 1.0f;
    float _followAttachment = 1.0f;
    float _lookAtAttachment = 1.0f;
    bool _hasPrevious = false;
    Vector3 _previousPosition{};
    Quaternion _previousOrientation{};
};

}  // namespace Engine
