/*
 * Overrides the height of the camera's raw position and leaves its x and z as they came.
 */
#include "runner/LockCameraY.h"

#include "engine/camera/CameraState.h"
#include "engine/math/Mathf.h"

void LockCameraY::PostPipelineStage(Engine::VirtualCamera&, Engine::CameraStage stage,
                                    Engine::CameraState& state, float deltaTime) {
    if (stage != Engine::CameraStage::Body) return;
    Engine::Vector3 raw = state.RawPosition();
    // A delta of 0.02 s closes 20% of the gap; from 0.1 s on the height snaps.
    if (!m_isFollowY) m_YPosition += (raw.y - m_YPosition) * Engine::Mathf::Clamp01(deltaTime * 10.0f);
    raw.y = m_YPosition;
    state.SetRawPosition(raw);
}
