/*
 * Turns the entry of a collider that carries a PlayerHandler into a global event, and ignores
 * other bodies.
 */
#include "runner/obstacles/ActiveObjectLogic.h"

#include "core/flow/GameEvents.h"
#include "engine/physics/Collider.h"
#include "runner/PlayerHandler.h"

void ActiveObjectLogic::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetComponent<PlayerHandler>()) return;
    if (GameEvents::OnGameCollectShow.HasHandlers()) GameEvents::OnGameCollectShow(_activeObject);
}
