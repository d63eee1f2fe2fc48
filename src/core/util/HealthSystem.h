#pragma once
// A bounded float value with change events: the character's body size, a
// fighter's health, the energy pool, a water machine's bottles. It knows
// nothing of what it measures; owners decide what the limits mean.
#include "engine/core/Event.h"

class HealthSystem {
public:
    struct OnHealthEventArgs {
        float Health = 0.0f;
    };
    struct EmptyEventArgs {};

    HealthSystem(float healthMax, float healthMin, float healthStart)
        : _healthMax(healthMax), _healthMin(healthMin), health(healthStart) {}

    // Sender and the value after the change.
    Engine::Event<HealthSystem&, const OnHealthEventArgs&> OnHealthChanged;
    Engine::Event<HealthSystem&, const EmptyEventArgs&> OnDead;
    Engine::Event<HealthSystem&, const OnHealthEventArgs&> OnFullHealth;

    float GetHealth() const { return health; }
    float GetMaxHealth() const { return _healthMax; }
    float GetMinHealth() const { return _healthMin; }
    // Current over maximum; 0 for a zero maximum.
    float GetHealthPercent() const;
    // Sets the maximum only: the value is not clamped and nothing is raised.
    void SeetMax(float valueMax) { _healthMax = valueMax; }
    // Value = maximum x percent; raises nothing.
    void OnHealthUpdate(float percentHealth) { health = _healthMax * percentHealth; }

    // Lowers the value, not below the minimum; raises OnHealthChanged, never OnDead.
    void Damage(float amount);
    // Raises the value, not above the maximum; at the maximum raises OnFullHealth, then OnHealthChanged.
    void Heal(float amount);
    // Value = minimum; raises OnHealthChanged, then OnDead.
    void OnFullDamage();
    // Raises OnDead without changing the value.
    void OnCriticalDamage() { Die(); }
    void Die();

private:
    void RaiseChanged();
    float _healthMax;
    float _healthMin;
    float health;
};
