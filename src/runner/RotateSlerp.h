#pragma once
// Turning on slides: the root's rotation turns toward the rotation that takes
// the direction onto the ground normal, by the smoothing speed x the frame delta.
#include "runner/RotateBase.h"
#include "runner/SurfaceSlider.h"

class RotateSlerp : public RotateBase {
public:
    RotateSlerp(Engine::Transform* root, SurfaceSlider* surfaceSlider, float speedSmooth)
        : RotateBase(root, speedSmooth), _surfaceSlider(surfaceSlider) {}
    // The offset is not used.
    void ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3 direction) override;

private:
    Engine::Ref<SurfaceSlider> _surfaceSlider;
};
