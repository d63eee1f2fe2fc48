#pragma once
// The character in the air (state 2): after running off an edge, a failed jump
// or a fall from a balance beam. Each step without ground it is pushed down
// (an impulse of FALL_IMPULSE) and, unless the start data says it may not be
// steered (a bool false), drifts forward at PlayerSettings.SpeedForwardFall,
// steered sideways within ±ClampX, with the camera on its DeadFallState
// settings. On landing it stands or runs by the drag direction. A death goes to
// DeadState, also one told before it started.
#include "core/settings/PlayerSettings.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/CameraController.h"
#include "runner/TouchInput.h"

class FallMovementState : public BaseState {
public:
    static constexpr float FALL_IMPULSE = 10.0f;
    static constexpr float TURN_SPEED = 3.0f;

    FallMovementState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher,
                      CameraController* cameraController, TouchInput* touchInput,
                      const Jolvek::PlayerSettings* playerSettings);

    std::string_view Name() const override { return "FallMovementState"; }
    void Start(Data dataProvider) override;
    void Stop() override;
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override;

    bool IsMove() const { return _isMove; }

protected:
    void DisposeObject() override { _dead.Unsubscribe(); }

private:
    Engine::Ref<TouchInput> _touchInpit;
    Engine::Ref<CameraController> _cameraController;
    const Jolvek::PlayerSettings* _playerSettings;
    float _clamp;
    float _speedForward;
    bool _isMove = true;
    Engine::Subscription _dead;
};
