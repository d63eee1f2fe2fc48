#pragma once
// A camera extension for the camera's height, in the body stage: while
// m_isFollowY holds, the raw y is held at m_YPosition; otherwise m_YPosition
// moves toward the raw y by clamp01(camera delta x 10) and the raw y becomes it
// (a smoothed height).
#include "engine/camera/CameraExtension.h"

class LockCameraY : public Engine::CameraExtension {
public:
    float m_YPosition = 10.0f;
    bool m_isFollowY = false;

    void PostPipelineStage(Engine::VirtualCamera& camera, Engine::CameraStage stage,
                           Engine::CameraState& state, float deltaTime) override;
};
