/*
 * Turns on the listed effect objects when a collider belonging to the character enters.
 */
#include "duels/FinishFXActivated.h"

#include "runner/PlayerHandler.h"

void FinishFXActivated::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetComponentInParent<PlayerHandler>()) return;
    for (auto& fx : _fxObjects)
        if (Engine::GameObject* go = fx.Get()) go->SetActive(true);
}
