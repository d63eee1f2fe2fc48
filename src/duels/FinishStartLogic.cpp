/*
 * Searches the collider's parents too, so a child collider of the character counts.
 */
#include "duels/FinishStartLogic.h"

#include "engine/scene/GameObject.h"
#include "runner/PlayerHandler.h"

void FinishStartLogic::OnTriggerEnter(Engine::Collider& other) {
    if (auto* player = other.GetComponentInParent<PlayerHandler>()) player->AlternativeFinish(_percentSlow);
}
