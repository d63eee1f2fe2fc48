#pragma once
// The running steer: forward along the ground under the character, sideways by
// the finger's per-frame drag. Moves the body with a move-position request on
// each physics step.
//
// Side factor: B = PlayerSettings.ScreenWidth x the screen width in pixels and
// s the finger's x movement since touch-down; with B = 0 or s outside [-B, B]
// the factor is 1, otherwise 0.5 + |s| / 2B (a finger that has not moved steers
// at half speed). Going downhill (direction y below -NEAR_ZERO) the vertical
// offset is PlayerSettings.SpeedForwardDown per step; uphill (y at or above
// NEAR_ZERO) the forward speed is multiplied by PlayerSettings.MultiplayForward.
#include "core/settings/PlayerSettings.h"
#include "runner/BodyMovement.h"
#include "runner/TouchInput.h"

class MovePhysics : public BodyMovement {
public:
    static constexpr float NEAR_ZERO = 0.01f;

    MovePhysics(SurfaceSlider* surfaceSlider, TouchInput* touchInput, Engine::Rigidbody* rigidbody,
                const Jolvek::PlayerSettings* playerSettings);

    void Movement(Engine::Vector3 direction, float speedForward, float speedSide) override;
    virtual Engine::Vector3 ModifierDirection(Engine::Vector3 directionAlongSurface);

    // The side factor for the finger's x movement since touch-down (see above).
    static float SideFactor(float startDeltaX, const Jolvek::PlayerSettings& settings);

protected:
    const Jolvek::PlayerSettings& Settings() const;
    // The step's work with the given step time.
    void Steer(Engine::Vector3 direction, float speedForward, float speedSide, float stepTime);

    Engine::Ref<TouchInput> _touchInput;
    const Jolvek::PlayerSettings* _playerSettings;
    float _multiplayForward = 1.0f;
    Engine::Vector3 _direction{};
};
