/*
 * Turns the offset by the camera's final orientation and adds it to the position correction after
 * one chosen stage.
 */
#include "engine/camera/CameraOffset.h"

#include "engine/camera/CameraState.h"

namespace Engine {

void CameraOffset::PostPipelineStage(VirtualCamera&, CameraStage stage, CameraState& state, float) {
    if (stage != _stage) return;
    state.SetPositionCorrection(state.PositionCorrection() + state.FinalOrientation() * _offset);
}

}  // namespace Engine
