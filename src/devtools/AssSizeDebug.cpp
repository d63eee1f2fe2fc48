/*
 * Looks the runner up anew on each call and does nothing while there is no player or health
 * system.
 */
#include "devtools/AssSizeDebug.h"

#include "runner/PlayerHandler.h"

void AssSizeDebug::ResizeAss(bool isUp) {
    auto* player = Engine::GameObject::FindObjectOfType<PlayerHandler>();
    HealthSystem* health = player ? player->GetHealthSystem() : nullptr;
    if (!health) return;
    if (isUp)
        health->Heal(1);
    else
        health->Damage(1);
}
