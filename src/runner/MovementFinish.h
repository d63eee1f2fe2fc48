#pragma once
// The finish run (state 14): after the finish slow-down the character runs
// down the finish track whatever the finger does, steered back to the centre
// line, at a share of PlayerSettings.SpeedForwardFinish. Started with a share
// (a float) it runs at that share, raises GameEvents.OnFinishTapStart when the
// share is below 1, sets the animator's RunWin to the share x 0.8 and waits
// for GameEvents.OnFinishBonusTap, which gives back the full finish speed at
// once; started without data (back from a finish fight) it runs at full speed
// and ignores bonus notices. A further slow-down restarts it with the new
// share, a death goes to DeadState, and the finish line to the win dance
// (FinishState). Stopping it ramps RunWin from 1.1 to 0.1 over 0.5 s.
#include "core/settings/PlayerSettings.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "runner/BaseState.h"
#include "runner/CameraController.h"
#include "runner/FinishMoveArgs.h"
#include "runner/SurfaceSlider.h"
#include "runner/TouchInput.h"

class MovementFinish : public BaseState {
public:
    static constexpr float TURN_SPEED = 3.0f;
    static constexpr float RUN_WIN_SHARE = 0.8f;
    // The run clip: any other clip playing at the start is replaced by RunTreadmill.
    static constexpr const char* RUNNING_CLIP = "Jolvo_Running";

    MovementFinish(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                   CameraController* cameraController, const Jolvek::PlayerSettings* playerSettings);

    std::string_view Name() const override { return "MovementFinish"; }
    void Start(Data dataProvider) override;
    void Stop() override;
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override;

    float CurrentForwardSpeed() const { return _currentForwardSpeed; }

protected:
    void DisposeObject() override;

private:
    void FinishBonusTap();
    void OnDeadPlayer();
    void _player_OnAlternativeFinish(const FinishMoveArgs& args);
    Engine::Routine DoSpeedForward(float from, float to, float duration);
    void Unsubscribe();

    const Jolvek::PlayerSettings* _playerSettings;
    Engine::Ref<SurfaceSlider> _surfaceSlider;
    Engine::Ref<CameraController> _cameraController;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<TouchInput> _touchInpit;
    float _currentForwardSpeed = 0.0f;
    Engine::RoutineHandle _speedCorutine;
    float _timeCorutine = 0.0f;
    Engine::Subscription _finishBonusTap;
    Engine::Subscription _deadPlayer;
    Engine::Subscription _alternativeFinish;
};
