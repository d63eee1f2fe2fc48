/*
 * Pays out a pickup at once and leaves only the hiding to a coroutine.
 */
#include "runner/obstacles/Coin.h"

#include "core/saves/Saves.h"

int Coin::TakeSubject() {
    if (Engine::ParticleSystem* fx = coin_FX.Get()) {
        // Drops particles left from an earlier play, so the effect starts afresh.
        fx->Clear();
        fx->Play();
    }
    Modules::Saves::Saves::SoftCurrency().Add(1);
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(HideCoin());
    return _health;
}

Engine::Routine Coin::HideCoin() {
    co_await Engine::WaitForSeconds(HIDE_DELAY);
    if (Engine::GameObject* visible = coin.Get()) visible->SetActive(false);
}
