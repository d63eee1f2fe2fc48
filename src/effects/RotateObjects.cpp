/*
 * Collects the senders once in Start, then calls Send through the references, skipping one that no
 * longer resolves.
 */
#include "effects/RotateObjects.h"

#include "engine/scene/GameObject.h"

void RotateObjects::Start() {
    _sendGameCommands.clear();
    for (SendGameCommand* sender : GetGameObject().GetComponentsInChildren<SendGameCommand>(false))
        _sendGameCommands.emplace_back(sender);
    for (auto& sender : _sendGameCommands)
        if (SendGameCommand* s = sender.Get()) s->Send();
}
