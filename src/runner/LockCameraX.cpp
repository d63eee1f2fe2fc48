/*
 * Overwrites the camera's x with the character's after the body stage has placed it, leaving y and
 * z as they were.
 */
#include "runner/LockCameraX.h"

#include "engine/camera/CameraState.h"
#include "runner/PlayerHandler.h"

void LockCameraX::SetPlayer(PlayerHandler* player) {
    _player = player;
}

void LockCameraX::PostPipelineStage(Engine::VirtualCamera&, Engine::CameraStage stage,
                                    Engine::CameraState& state, float) {
    // While m_isFollowX is true, the x from the body stage is kept.
    if (stage != Engine::CameraStage::Body || m_isFollowX) return;
    PlayerHandler* player = _player.Get();
    if (!player) return;
    Engine::Vector3 raw = state.RawPosition();
    raw.x = player->GetTransform().Position().x;
    state.SetRawPosition(raw);
}
