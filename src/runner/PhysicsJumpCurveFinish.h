#pragma once
// The finish trampolines (state 15), entered from the finish run with a
// JumpFinish way: one hop per landing point over the way's Duration on
// JumpFx's own arc (see CurveJumpState), the body kinematic and placed by the
// flight. Starting raises GameEvents::OnFinishTapStop, then OnFinishTapPause,
// and puts the time scale back to 1. Each landing plays Punch; landing before
// the last point damages by PlayerSettings.DamagePunchGirl, triggers the
// trampoline below and hops on; after the last one, or without ground, the
// character stands in IdleState (still, as it has finished). While flying it
// turns to face the camera.
#include "core/settings/PlayerSettings.h"
#include "runner/CurveJumpState.h"

class PhysicsJumpCurveFinish : public CurveJumpState {
public:
    static constexpr float TURN_SPEED = 7.0f;
    static constexpr float JUMP_SECOND_TIME = 0.1f;
    static constexpr float JUMP_SECOND_FINALL_TIME = 0.1f;

    PhysicsJumpCurveFinish(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                           CameraController* cameraController, const Jolvek::PlayerSettings* playerSettings)
        : CurveJumpState(player, stateSwitcher, touchInput, cameraController, playerSettings) {}

    std::string_view Name() const override { return "PhysicsJumpCurveFinish"; }
    void Start(Data dataProvider) override;
    void Stop() override;
    void LogicUpdate() override;

    bool IsStartJump() const { return _isStartJump; }

private:
    void Jump();
    TransformChanges Fly(float progress);
    void Land();

    float jumpSecondTime = JUMP_SECOND_TIME;
    float jumpSecondFinallTime = JUMP_SECOND_FINALL_TIME;
    bool _isStartJump = false;
};
