/*
 * Raises the hide event for colliders that yield a PlayerHandler and ignores all others.
 */
#include "runner/obstacles/DeactiveObjectLogic.h"

#include "core/flow/GameEvents.h"
#include "engine/physics/Collider.h"
#include "runner/PlayerHandler.h"

void DeactiveObjectLogic::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetComponent<PlayerHandler>()) return;
    GameEvents::OnGameCollectHide();
}
