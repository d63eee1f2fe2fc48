/*
 * Hands a pickup's health to the caller after starting its effect and haptic, while a coroutine
 * does the hiding. Each part is optional: a missing template, vibration, visible object or
 * collider skips only its own step, and the health is returned regardless.
 */
#include "runner/obstacles/Edible.h"

#include "core/flow/GameManager.h"
#include "engine/fx/MinMaxGradient.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Templates.h"
#include "runner/PlayerHandler.h"

void Edible::Start() {
    _collider = GetComponent<Engine::Collider>();
}

int Edible::TakeSubject() {
    if (eat_FX.RuntimeKeyIsValid()) {
        Engine::Vector3 at = GetTransform().Position() + Engine::Vector3::Up() * offsetYEat;
        if (Engine::GameObject* fx =
                Engine::Instantiate(eat_FX.Address(), at, Engine::Quaternion::Identity())) {
            fx->GetTransform().SetLocalScale(Engine::Vector3(EAT_FX_SCALE, EAT_FX_SCALE, EAT_FX_SCALE));
            // Without a manager or a character the effect stays where it was made.
            if (auto* manager = JolvoManager::GameManager::Instance())
                if (PlayerHandler* player = manager->PlayerHandler())
                    fx->GetTransform().SetParent(&player->GetTransform(), true);
            if (auto* particles = fx->GetComponentInChildren<Engine::ParticleSystem>(true)) {
                Engine::MinMaxGradient color(_gradient);
                color.SetMode(Engine::ParticleSystemGradientMode::RandomColor);
                particles->SetStartColor(color);
            }
        }
    }
    if (VibrationConfig* vibration = _vibrationConfig.Get()) vibration->Vibrate();
    // Covers a pickup taken before Start has found the collider, which Hide needs to close the
    // trigger.
    if (!_collider) _collider = GetComponent<Engine::Collider>();
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(Hide());
    return _health;
}

Engine::Routine Edible::Hide() {
    // Even a zero wait suspends the routine, so the pickup is not switched off in the middle of
    // the contact that takes it.
    co_await Engine::WaitForSeconds(0.0f);
    if (Engine::GameObject* visible = burger.Get()) visible->SetActive(false);
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}
