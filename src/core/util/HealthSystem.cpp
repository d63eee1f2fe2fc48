/*
 * Changes the value first and raises events afterwards, so a handler that reads the sender sees
 * the new value.
 */
#include "core/util/HealthSystem.h"

float HealthSystem::GetHealthPercent() const {
    return _healthMax == 0.0f ? 0.0f : health / _healthMax;
}

void HealthSystem::RaiseChanged() {
    if (OnHealthChanged.HasHandlers()) OnHealthChanged.Invoke(*this, OnHealthEventArgs{health});
}

void HealthSystem::Damage(float amount) {
    health -= amount;
    if (health < _healthMin) health = _healthMin;
    RaiseChanged();
}

void HealthSystem::Heal(float amount) {
    health += amount;
    if (health > _healthMax) health = _healthMax;
    // The exact comparison works because the clamp above assigns this very maximum; healing by 0
    // at the maximum also counts as full.
    if (health == _healthMax && OnFullHealth.HasHandlers())
        OnFullHealth.Invoke(*this, OnHealthEventArgs{health});
    RaiseChanged();
}

void HealthSystem::OnFullDamage() {
    health = _healthMin;
    RaiseChanged();
    Die();
}

void HealthSystem::Die() {
    if (OnDead.HasHandlers()) OnDead.Invoke(*this, EmptyEventArgs{});
}
