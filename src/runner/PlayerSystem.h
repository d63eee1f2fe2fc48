#pragma once
// The runner character's state machine (a scene component of the game scene).
// Its set-up routine builds the 19 states in a fixed order and the 7
// transitions, makes IdleState current (not started, no OnStateChanged), waits
// frame by frame until the character's skin has delivered its animation
// controller, marks the player loaded, calls the load callback and starts the
// idle state. From then on exactly one state is current; the character's
// handler drives its logic. A switch by type takes the first state in the list
// that is a T (derived classes count).
//
// State order: 0 IdleState, 1 PhysicsMovement, 2 FallMovementState, 3 DeadState,
// 4 JumpState, 5 UsualJumpState, 6 HoleJumpState, 7 HoleGetStack, 8 BeamMovement,
// 9 PhysicsJumpCurve, 10 StandUpState, 11 FightEnemyState, 12 WallPunchState,
// 13 FinishState, 14 MovementFinish, 15 PhysicsJumpCurveFinish,
// 16 BeamRotateMovement, 17 SlideMovement, 18 DroneMovement.
// Transitions, in the order they subscribe: Beam (1 -> 8), Jump (1 -> 9),
// JumpFinish (14 -> 15), Punch (1 -> 10), PunchAss (1 -> 11),
// PunchWall (1 -> 12), Drone (1 -> 18).
#include <functional>
#include <memory>
#include <vector>

#include "core/settings/PlayerSettings.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/BaseTransition.h"
#include "runner/CameraController.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/PlayerHandler.h"
#include "runner/TouchInput.h"

class PlayerSystem : public Engine::Behaviour, public IPlayerStateSwitcher {
public:
    using IPlayerStateSwitcher::SwitchState;

    // Raised on every switch with the new state, before it is current.
    Engine::Event<BaseState&> OnStateChanged;

    ~PlayerSystem() override;

    // The set-up routine; the game flow starts it right after creating the character.
    Engine::Routine Setup(PlayerHandler* player, std::function<void()> callback);

    // Raises OnStateChanged, then makes the state current; stops and starts nothing.
    void SwitchState(BaseState& baseState) override;
    BaseState* GetCurrentState() const override { return _currentState; }

    void LogicUpdate();
    void LogicLateUpdate();
    void FinishLogic();

    // Set in the scene; handed to the states.
    void SetTouchInput(TouchInput* input) { _touchInput = input; }
    void SetPlayerSettings(Engine::AssetReference settings) {
        _playerSettings.SetReference(std::move(settings));
    }
    void SetCameraController(CameraController* camera) { _cameraController = camera; }
    // What the states hand to their movement and turning strategies (null when not set).
    TouchInput* GetTouchInput() const { return _touchInput.Get(); }
    CameraController* GetCameraController() const { return _cameraController.Get(); }
    // Null when none is set or it fails to load.
    const Jolvek::PlayerSettings* PlayerSettings() const { return _playerSettings.Get(); }

    bool PlayerLoaded() const { return _playerLoaded; }
    // Set up and waiting for the skin's animation controller.
    bool IsWaitingForAnimator() const { return _waiting; }
    PlayerHandler* Player() const { return _player.Get(); }
    const std::vector<std::unique_ptr<BaseState>>& AllStates() const { return _allStates; }
    std::size_t TransitionCount() const { return _transitions.size(); }

protected:
    void SwitchStateWhere(const std::function<bool(const BaseState&)>& isTarget, Data dataProvider) override;
    void OnDestroy() override;

private:
    void Build(PlayerHandler& player);
    void Clear();
    void TraceSwitch(const BaseState* from, const BaseState& to) const;

    Engine::Ref<TouchInput> _touchInput;
    SettingsAssetRef<Jolvek::PlayerSettings> _playerSettings;
    Engine::Ref<CameraController> _cameraController;
    BaseState* _currentState = nullptr;
    std::vector<std::unique_ptr<BaseState>> _allStates;
    std::vector<std::unique_ptr<BaseTransition>> _transitions;
    bool _playerLoaded = false;
    Engine::Ref<PlayerHandler> _player;
    bool _waiting = false;
};
