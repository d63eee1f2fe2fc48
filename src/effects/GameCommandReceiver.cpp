/*
 * Keeps a list of callbacks per command kind and runs the matching list when a command arrives.
 * Handlers are wrapped in a callback around a scene reference; the raw owner pointer beside it is
 * only compared in Remove, not dereferenced.
 */
#include "effects/GameCommandReceiver.h"

#include "effects/GameCommandHandler.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

void GameCommandReceiver::Register(GameCommandType type, GameCommandHandler& handler) {
    Engine::Ref<GameCommandHandler> held(&handler);
    _handlers[type].push_back({&handler, [held] {
                                   if (GameCommandHandler* h = held.Get()) h->OnInteraction();
                               }});
}

void GameCommandReceiver::Register(GameCommandType type, Callback callback) {
    // The null owner matches no handler, so Remove leaves plain callbacks in place.
    _handlers[type].push_back({nullptr, std::move(callback)});
}

void GameCommandReceiver::Receive(GameCommandType type) {
    auto found = _handlers.find(type);
    if (found == _handlers.end()) return;
    // The copy keeps the loop valid while the list changes. An entry removed meanwhile still gets
    // this command; one added waits for the next.
    const std::vector<Entry> entries = found->second;  // a handler may register or remove
    for (const Entry& entry : entries)
        if (entry.callback) entry.callback();
}

void GameCommandReceiver::Remove(GameCommandType type, const GameCommandHandler& handler) {
    auto found = _handlers.find(type);
    if (found == _handlers.end()) {
        Engine::Log::Warningf("GameCommandReceiver {}: no handlers of kind {} to remove from",
                              GetGameObject().Name(), int(type));
        return;
    }
    // Drops duplicates of the handler too. The list stays in the map when emptied, so removing
    // again logs nothing.
    std::erase_if(found->second, [&](const Entry& e) { return e.owner == &handler; });
}
