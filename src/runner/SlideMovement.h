#pragma once
// The character sliding down a chute (state 17), entered after the curve jump
// into it. Each physics step it moves PlayerSettings.SpeedForwardSlide a second
// forward (times MultiplayForward where the drag points up the ground plane by more
// than MovePhysics::NEAR_ZERO),
// steered sideways by the drag at SpeedSideSlide within ±ClampX, and drops by
// SpeedForwardDown per step where the drag points down the ground plane; the
// model leans to the ground. Every DurationDamageSlide seconds it loses
// DamageSlide, the butt's animator size following the health. It has no exit
// of its own: a transition (the jump at the chute's end) takes it elsewhere.
#include "core/settings/PlayerSettings.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/CameraController.h"
#include "runner/PlayerFx.h"
#include "runner/TouchInput.h"

class SlideMovement : public BaseState {
public:
    SlideMovement(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                  CameraController* cameraController, const Jolvek::PlayerSettings* playerSettings);

    std::string_view Name() const override { return "SlideMovement"; }
    void Start(Data dataProvider) override;
    void Stop() override;
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override {}

    // The offset of one step of `dt` seconds for the drag direction `d` on
    // ground of normal `normal`, with the drag's x offset and band factor.
    static Engine::Vector3 SlideOffset(Engine::Vector3 d, Engine::Vector3 normal, float dragX, float band,
                                       float dt, float speedSide, float speedForward,
                                       const Jolvek::PlayerSettings& settings);

protected:
    void DisposeObject() override {}

private:
    const Jolvek::PlayerSettings& Settings() const;
    void SetAssSize();

    const Jolvek::PlayerSettings* _playerSettings;
    Engine::Ref<CameraController> _cameraController;
    Engine::Ref<TouchInput> _touchInpit;
    Engine::Ref<PlayerFx> _playerFx;
    float _screenoffset;
    float _speedSide;
    float _speedForward;
    float _clampRight;
    float _clampLeft;
    float _timePerDamage = 0.0f;
};
