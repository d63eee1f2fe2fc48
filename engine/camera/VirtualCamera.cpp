/*
 * Keeps a list of the enabled cameras and runs each one's pipeline. An update seeds a CameraState
 * from the transform and lens, passes it through the body, aim, noise and finalize stages, then
 * writes the raw pose back to the transform. The next update starts from that pose, which is what
 * damping in the stages builds on.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/CameraExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
uint64_t& Sequence() {
    static uint64_t next = 0;
    return next;
}
}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::AllCameras() {
    return Registry();
}

void VirtualCamera::OnEnable() {
    // Counting starts at 1, so 0 means the camera was never enabled.
    _activation = ++Sequence();
    _previousValid = false;
    Registry().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Registry(), this);
}

void VirtualCamera::RunExtensions(CameraStage stage, CameraState& state, float deltaTime) {
    for (CameraExtension* e : GetComponents<CameraExtension>())
        if (e->IsActiveAndEnabled()) e->PostPipelineStage(*this, stage, state, deltaTime);
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    // A negative time makes the stages snap, on the first update after enabling or after
    // PreviousStateIsValid(false).
    if (!_previousValid) deltaTime = -1.0f;
    Transform& t = GetTransform();
    CameraState state;
    state.SetRawPosition(t.Position());
    state.SetRawOrientation(t.Rotation());
    state.SetFieldOfView(_fieldOfView);
    if (_body) _body->MutateCameraState(*this, state, deltaTime);
    RunExtensions(CameraStage::Body, state, deltaTime);
    if (_aim) _aim->MutateCameraState(*this, state, deltaTime);
    RunExtensions(CameraStage::Aim, state, deltaTime);
    RunExtensions(CameraStage::Noise, state, deltaTime);
    RunExtensions(CameraStage::Finalize, state, deltaTime);
    // Stages and extensions can change the field of view in the state, so the setter's range is
    // applied again.
    state.SetFieldOfView(Mathf::Clamp(state.FieldOfView(), 1.0f, 179.0f));
    t.SetPositionAndRotation(state.RawPosition(), state.RawOrientation());
    _state = state;
    _previousValid = true;
}

}  // namespace Engine
