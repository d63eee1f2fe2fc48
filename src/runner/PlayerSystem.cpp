#include "runner/PlayerSystem.h"

#include "engine/core/Trace.h"
#include "engine/scene/Wait.h"

Engine::Routine PlayerSystem::Setup(PlayerHandler* player, std::function<void()> callback) {
    _player = player;
    _playerLoaded = false;
    _waiting = true;
    Engine::Trace::Write("player", {{"event", "setup"}, {"waiting", "animator"}});
    while (!(_player && _player->IsAnimatorReady())) co_await Engine::NextFrame();
    _waiting = false;
    _playerLoaded = true;
    if (callback) callback();
}
