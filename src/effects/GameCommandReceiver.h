#pragma once
// The receiver of scenery commands: handlers registered per command type run
// in registration order when that command arrives.
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"

enum class GameCommandType { None = 0, Activate = 1, Deactivate = 2, Reset = 3 };

class GameCommandReceiver : public Engine::Behaviour {
public:
    using Handler = std::function<void()>;

    void Register(GameCommandType type, Handler handler) { _handlers[type].push_back(std::move(handler)); }
    void Receive(GameCommandType type) {
        auto found = _handlers.find(type);
        if (found == _handlers.end()) return;
        auto handlers = found->second;  // a handler may register more
        for (auto& handler : handlers) handler();
    }

private:
    std::map<GameCommandType, std::vector<Handler>> _handlers;
};
