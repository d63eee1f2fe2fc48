#pragma once
// An extension of the virtual camera on the same object: called after each
// pipeline stage and may change the state. The body stage call is the place to
// overwrite the camera's raw position (state.SetRawPosition). Derive and
// override PostPipelineStage.
#include "engine/camera/CameraStage.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class CameraState;
class VirtualCamera;

class CameraExtension : public Behaviour {
public:
    virtual void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                   float deltaTime) = 0;
    // The virtual camera on this object, or null.
    VirtualCamera* Camera() const;
};

}  // namespace Engine
