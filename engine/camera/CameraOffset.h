#pragma once
// An extension that shifts the camera by Offset in its own axes after a stage
// (Aim unless set). The shift is a correction: it does not feed the damping.
#include "engine/camera/CameraExtension.h"
#include "engine/math/Vector3.h"

namespace Engine {

class CameraOffset : public CameraExtension {
public:
    Vector3 Offset() const { return _offset; }
    void SetOffset(Vector3 v) { _offset = v; }
    CameraStage ApplyAfter() const { return _stage; }
    void SetApplyAfter(CameraStage s) { _stage = s; }

    void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state,
                           float deltaTime) override;

private:
    Vector3 _offset{};
    CameraStage _stage = CameraStage::Aim;
};

}  // namespace Engine
