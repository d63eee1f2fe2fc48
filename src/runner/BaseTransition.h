#pragma once
// The base of the character's transitions: it hears one PlayerHandler event
// and switches from its `from` state to its `to` state. A transition never
// checks that `from` is current: it stops `from` whatever is current.
#include "engine/core/Event.h"

class BaseState;
class IPlayerStateSwitcher;
class PlayerHandler;

class BaseTransition {
public:
    BaseTransition(PlayerHandler& player, IPlayerStateSwitcher& playerState, BaseState& from, BaseState& to)
        : _from(from), _to(to), _playerState(playerState), _player(player) {}
    BaseTransition(const BaseTransition&) = delete;
    BaseTransition& operator=(const BaseTransition&) = delete;
    virtual ~BaseTransition() = default;

    virtual void Dispose() { DisposeObject(); }
    // Subscribes the handler event.
    virtual void Init() = 0;

protected:
    // Unsubscribes it.
    virtual void DisposeObject() { _subscription.Unsubscribe(); }

    BaseState& _from;
    BaseState& _to;
    IPlayerStateSwitcher& _playerState;
    PlayerHandler& _player;
    Engine::Subscription _subscription;
};
