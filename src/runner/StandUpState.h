#pragma once
// The character knocked down (state 10): a rival's punch, a knock-back
// obstacle or a lethal obstacle. After the record's delay (TimeDuration) the
// hit lands: the hit animation (FallFront for a push whose z is negative,
// else HitFall), the damage (PlayerSettings.DamagePunchWell for a knock-back,
// DamagePunchGirl for any other hit) and a knock-back against the push's
// direction at PlayerSettings.SpeedForcePunch for DurationPunchTime seconds,
// x kept within ±ClampX. A lethal hit then kills (critical damage, DeadState;
// the camera goes to the dead fall at once); any other stands the character up
// (StandUp or FallFrontStandUp when grounded) and DurationStandUp seconds
// later it is back to idle or, with a finger on the screen, to the run.
#include "core/settings/PlayerSettings.h"
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/CameraController.h"
#include "runner/TouchInput.h"
#include "runner/obstacles/TypeFightAss.h"

class StandUpState : public BaseState {
public:
    static constexpr float TURN_SPEED = 10.0f;

    StandUpState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher,
                 CameraController* cameraController, TouchInput* touchInput,
                 const Jolvek::PlayerSettings* playerSettings)
        : BaseState(player, stateSwitcher),
          _touchInpit(touchInput),
          _playerSettings(playerSettings),
          _cameraController(cameraController) {}

    std::string_view Name() const override { return "StandUpState"; }
    void Start(Data dataProvider) override;
    void Stop() override;
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override {}

    bool IsFall() const { return _isFall; }
    bool IsFallPunch() const { return _isFallPunch; }

protected:
    void DisposeObject() override {}

private:
    void Hit(::TypeFightAss type);

    bool _isFall = false;
    bool _isFallPunch = false;
    bool _isDeath = false;
    float _lastPunchTime = 0.0f;
    Engine::Ref<TouchInput> _touchInpit;
    const Jolvek::PlayerSettings* _playerSettings;
    Engine::Ref<CameraController> _cameraController;
    AnimationState _animationStateHit = AnimationState::HitFall;
    AnimationState _animationStateStand = AnimationState::StandUp;
    Engine::Vector3 _directionPunch{};
};
