/*
 * Lets only colliders under a PlayerHandler through, then sends the command found in Start;
 * without a sender the entry does nothing.
 */
#include "effects/ActivationTrigger.h"

#include "engine/scene/GameObject.h"
#include "runner/PlayerHandler.h"

void ActivationTrigger::Start() {
    _sendGameCommand = GetComponent<SendGameCommand>();
}

void ActivationTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetGameObject().GetComponentInParent<PlayerHandler>()) return;
    if (SendGameCommand* sender = _sendGameCommand.Get()) sender->Send();
}
