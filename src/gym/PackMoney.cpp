/*
 * Hides the pack and plays its particles on the player's touch, and undoes both on request.
 */
#include "gym/PackMoney.h"

#include "gym/PlayerMetaController.h"

void PackMoney::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetGameObject().GetComponentInParent<PlayerMetaController>()) return;
    // A hidden pack ignores further contacts, so one showing plays the effect once.
    if (!_packMoney || !_packMoney->ActiveSelf()) return;
    if (Engine::ParticleSystem* fx = _particleSystem.Get()) {
        fx->GetGameObject().SetActive(true);
        // Particles left from an earlier run are removed before the restart.
        fx->Clear();
        fx->Play();
    }
    _packMoney->SetActive(false);
    if (Engine::Collider* c = _collider.Get()) c->SetEnabled(false);
}

void PackMoney::ToActivePackMoney() {
    if (Engine::Collider* c = _collider.Get()) c->SetEnabled(true);
    if (_packMoney) _packMoney->SetActive(true);
    if (Engine::ParticleSystem* fx = _particleSystem.Get()) fx->GetGameObject().SetActive(false);
}
