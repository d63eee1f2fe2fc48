#pragma once
// A camera extension that keeps the camera on the character's x: in the body
// stage the raw x becomes the player's x, unless m_isFollowX leaves it to the
// rig (the rotating beam sets it).
#include "engine/camera/CameraExtension.h"
#include "engine/scene/Ref.h"

class PlayerHandler;

class LockCameraX : public Engine::CameraExtension {
public:
    bool m_isFollowX = false;

    void SetPlayer(PlayerHandler* player);
    PlayerHandler* Player() const { return _player.Get(); }

    void PostPipelineStage(Engine::VirtualCamera& camera, Engine::CameraStage stage,
                           Engine::CameraState& state, float deltaTime) override;

private:
    Engine::Ref<PlayerHandler> _player;
};
