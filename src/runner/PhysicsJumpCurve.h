#pragma once
// The curve jump (state 9) of trampolines (way type Jump), fans (JumpFan),
// rolling-log entries (JumpBeams) and slide chutes (JumpSlide): one hop per
// landing point, each over the way's Duration (see CurveJumpState).
//
// The way's type picks the take-off and landing animations and the arc: a
// height of 2 on JumpFx's curve, or for fans FanFx's height at the health on
// FanFx's curve (JumpFx's own without a FanFx). A fan whose threshold
// (MoreThenPlayerHealth) is below PlayerSettings.MaxXP is a fall-fan: the
// character falls forward from a tenth of the hop on, is damaged on the last
// landing and runs again 1.5 s later. After one slide-chute jump every later
// trampoline takes off with SlideChute_End. A jump onto rolling logs flies
// straight to the way's EndPosition (x included) and is not steered.
//
// From a tenth of the hop on the finger steers sideways at
// PlayerSettings.SpeedSideJump (the run's screen-band factor), and until the
// last hop PlayerSettings.JumpAssist draws the character toward the x of the
// coming landing point once it is more than 0.2 away. Landing before the last
// point damages by the way's Damage and hops on; after the last one the
// character slides, rides the logs or runs; no ground under it gives the run
// (which falls). Near each hop's end the trampoline below (an animator on the
// object under the character or a parent) gets the trigger Play, with
// PlayerSettings.VibrationConfigTrampoline when the way's isVibro is set. A
// way with isRotate turns the rig's Root bone once forward per hop.
// Started without a way it flies the previous one again.
#include "core/settings/PlayerSettings.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "runner/AnimationState.h"
#include "runner/CurveJumpState.h"
#include "runner/obstacles/FanFx.h"
#include "runner/obstacles/TypeObstaclePositiv.h"

class PhysicsJumpCurve : public CurveJumpState {
public:
    static constexpr float TURN_SPEED = 13.0f;
    static constexpr float ARC_HEIGHT = 2.0f;
    // Shares of the hop before its end at which the landing animation is chosen.
    static constexpr float JUMP_SECOND_TIME = 0.2f;
    static constexpr float JUMP_SECOND_FINALL_TIME = 0.1f;
    static constexpr float JUMP_SECOND_FAN_TIME = 0.05f;
    // Progress from which the finger steers (and a fall-fan falls forward).
    static constexpr float MOVE_SIDE_PROGRESS = 0.1f;
    // Progress from which a fan jump's camera goes to its landing settings.
    static constexpr float CAMERA_END_PROGRESS = 0.8f;
    // The jump assist acts beyond this distance in x from the landing point.
    static constexpr float ASSIST_NEAR_X = 0.2f;
    // A fall-fan's stand-up time after the last landing.
    static constexpr float FALL_FAN_STAND_UP = 1.5f;

    PhysicsJumpCurve(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                     CameraController* cameraController, const Jolvek::PlayerSettings* playerSettings)
        : CurveJumpState(player, stateSwitcher, touchInput, cameraController, playerSettings) {}

    std::string_view Name() const override { return "PhysicsJumpCurve"; }
    void Start(Data dataProvider) override;
    void Stop() override;
    void LogicLateUpdate() override;
    void LogicUpdate() override;

    TypeObstaclePositiv TypeJump() const { return _typeJump; }
    float Progress() const { return _progress; }
    bool IsMoveSide() const { return _isMoveSide; }
    bool IsSlide() const { return _isSlide; }
    AnimationState AnimationStateStart() const { return _animationStateStart; }
    AnimationState AnimationStateEnd() const { return _animationStateEnd; }

private:
    bool IsFallFan() const;
    void Jump();
    TransformChanges Fly(float progress);
    void Land();
    void TriggerTrampoline();
    void PlayIfAny(AnimationState state);

    Engine::Ref<FanFx> _fanFx;
    float jumpSecondTime = JUMP_SECOND_TIME;
    float jumpSecondFinallTime = JUMP_SECOND_FINALL_TIME;
    float _progress = 0.0f;
    TypeObstaclePositiv _typeJump = TypeObstaclePositiv::Jump;
    AnimationState _animationStateStart = AnimationState::TrampolineStart;
    AnimationState _animationStateEnd = AnimationState::TrampolineStop;
    Engine::AnimationCurve _jumpCurve;
    float _defaultJumpTime = JUMP_SECOND_TIME;
    bool _isMoveSide = false;
    bool _isSlide = false;
    bool _isAnimate = false;
};
