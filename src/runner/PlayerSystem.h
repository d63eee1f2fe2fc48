#pragma once
// The runner character's state machine (a scene component of the game scene).
// So far only its set-up: it waits until the character's skin has delivered
// its animation controller, then marks the player loaded and calls the load
// callback. The states and transitions come with the character.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/PlayerHandler.h"

class PlayerSystem : public Engine::Behaviour {
public:
    // The set-up routine; the game flow starts it right after creating the character.
    Engine::Routine Setup(PlayerHandler* player, std::function<void()> callback);

    bool PlayerLoaded() const { return _playerLoaded; }
    // Set up and waiting for the skin's animation controller.
    bool IsWaitingForAnimator() const { return _waiting; }
    PlayerHandler* Player() const { return _player.Get(); }

private:
    Engine::Ref<PlayerHandler> _player;
    bool _playerLoaded = false;
    bool _waiting = false;
};
