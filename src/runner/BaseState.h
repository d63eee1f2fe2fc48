#pragma once
// The base of the character's states. A state is built with the character and
// the state switcher and keeps both; it subscribes what it needs when it starts
// and drops it when it stops or is disposed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/ui/IDataProvider.h"
#include "engine/math/Vector3.h"
#include "runner/AnimationState.h"
#include "runner/IMovement.h"
#include "runner/IRotateForward.h"

class PlayerHandler;
class IPlayerStateSwitcher;
class TouchInput;

class BaseState {
public:
    using Data = std::shared_ptr<const Modules::UI::IDataProvider>;
    // Length of each of the four ground rays.
    static constexpr float RAYCAST_LENGHT = 4.0f;

    BaseState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher)
        : _player(player), _stateSwitcher(stateSwitcher) {}
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;
    virtual ~BaseState() = default;

    // The state's class name (the trace and the camera's state keys use it).
    virtual std::string_view Name() const = 0;

    virtual void Dispose() { DisposeObject(); }
    // The data may be empty.
    virtual void Start(Data dataProvider) = 0;
    virtual void Stop() = 0;
    // After every frame while current.
    virtual void LogicLateUpdate() = 0;
    // On every physics step while current.
    virtual void LogicUpdate() = 0;
    // The character crossed a finish line.
    virtual void FinishLogic() = 0;
    // Four rays straight down from the centre of the body collider's bounds,
    // moved back, forward, left and right by the bounds' extents, each
    // RAYCAST_LENGHT long against the character's ground layers: any hit grounds.
    virtual bool IsControllerGrounded() const;

    void Movement(Engine::Vector3 direction, float speedForward, float speedSide);
    void ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3 direction);
    void SetMovement(std::shared_ptr<IMovement> movement) { _movement = std::move(movement); }
    void SetRotate(std::shared_ptr<IRotateForward> rotate) { _rotateForward = std::move(rotate); }

    // The body's gravity, switched off by a state for a flight or a ride: the
    // machine switches it back on when it leaves a state that turned it off
    // and has not turned it on again (a hit or a death mid-flight), unless the
    // state keeps it off on purpose (KeepGravityOff).
    void TurnGravityOff();
    void TurnGravityOn();
    void KeepGravityOff() { _gravityTurnedOff = false; }
    bool HasTurnedGravityOff() const { return _gravityTurnedOff; }
    void RestoreGravity() {
        if (_gravityTurnedOff) TurnGravityOn();
    }

protected:
    // Drops the state's subscriptions.
    virtual void DisposeObject() = 0;
    // Keeps the body's x within [left, right], counting the move this step has
    // already asked for (`pendingOffset`): an x outside is moved back.
    void ClampBodyX(float left, float right, Engine::Vector3 pendingOffset = Engine::Vector3::Zero());
    // Plays the state on the character's animations (nothing without them).
    void PlayAnimation(AnimationState state);
    // The input's drag direction; zero without an input.
    static Engine::Vector3 TouchDirection(const TouchInput* input);
    // Back to the road: Idle and IdleState while the touch direction is the
    // zero vector, otherwise Run and PhysicsMovement.
    void IdleOrRun(const TouchInput* input);
    // A named one-shot timer in the character's scene: it fires once after
    // `seconds`, even when the state has been left meanwhile, and ends without
    // a call with the character or its state machine.
    void StartTimer(std::string name, float seconds, std::function<void()> action);

    PlayerHandler& _player;
    IPlayerStateSwitcher& _stateSwitcher;
    std::shared_ptr<IMovement> _movement;
    std::shared_ptr<IRotateForward> _rotateForward;

private:
    bool _gravityTurnedOff = false;
};
