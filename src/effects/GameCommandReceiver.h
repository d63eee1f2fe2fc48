#pragma once
// The receiver of scenery commands on a scenery object: the handlers
// registered per command type run in registration order when that command
// arrives. A handler that has been destroyed is skipped.
#include <functional>
#include <map>
#include <vector>

#include "effects/GameCommandType.h"
#include "engine/scene/Behaviour.h"

class GameCommandHandler;

class GameCommandReceiver : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Appends the handler's OnInteraction to the list of that kind.
    void Register(GameCommandType type, GameCommandHandler& handler);
    // Appends a plain callback (scenery wired in code, tests).
    void Register(GameCommandType type, Callback callback);
    void Receive(GameCommandType type);
    // Removes the handler's callback; a kind without a list logs and does nothing.
    void Remove(GameCommandType type, const GameCommandHandler& handler);

private:
    struct Entry {
        const GameCommandHandler* owner = nullptr;
        Callback callback;
    };
    std::map<GameCommandType, std::vector<Entry>> _handlers;
};
