#pragma once
// The base of the character's states. A state is built with the character and
// the state switcher and keeps both; it subscribes what it needs when it starts
// and drops it when it stops or is disposed.
#include <memory>
#include <string_view>

#include "core/ui/IDataProvider.h"
#include "engine/math/Vector3.h"
#include "runner/IMovement.h"
#include "runner/IRotateForward.h"

class PlayerHandler;
class IPlayerStateSwitcher;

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

protected:
    // Drops the state's subscriptions.
    virtual void DisposeObject() = 0;
    // Keeps the body's x within [left, right], counting the move this step has
    // already asked for (`pendingOffset`): an x outside is moved back.
    void ClampBodyX(float left, float right, Engine::Vector3 pendingOffset = Engine::Vector3::Zero());

    PlayerHandler& _player;
    IPlayerStateSwitcher& _stateSwitcher;
    std::shared_ptr<IMovement> _movement;
    std::shared_ptr<IRotateForward> _rotateForward;
};
