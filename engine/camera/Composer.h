#pragma once
// An aim that turns the camera toward the look-at target (its position plus
// TrackedObjectOffset in the target's own axes), keeping the reference up.
// Turning is damped separately around the up axis (horizontal) and across it
// (vertical), in seconds to cover 99% of the turn.
#include "engine/camera/CameraAim.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Composer : public CameraAim {
public:
    Vector3 TrackedObjectOffset() const { return _offset; }
    void SetTrackedObjectOffset(Vector3 v) { _offset = v; }
    float HorizontalDamping() const { return _horizontal; }
    void SetHorizontalDamping(float v) { _horizontal = Mathf::Max(0.0f, v); }
    float VerticalDamping() const { return _vertical; }
    void SetVerticalDamping(float v) { _vertical = Mathf::Max(0.0f, v); }

    void MutateCameraState(VirtualCamera& camera, CameraState& state, float deltaTime) override;

private:
    Vector3 _offset{};
    float _horizontal = 0.5f;
    float _vertical = 0.5f;
};

}  // namespace Engine
