#pragma once
// The runner character on the level: created by the game flow at the level's
// spawn point. Only its creation and set-up exist so far; contacts, events and
// states come with the character.
#include <memory>

#include "core/util/HealthSystem.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class PlayerSystem;

class PlayerHandler : public Engine::Behaviour {
public:
    // Instantiates GameAssets.PfPlayerTransform at the spawn point's world position
    // (the origin without one) with no rotation, gives it a health system
    // (healths.x the maximum, healths.y the minimum, truncated; start 0), sets it
    // up and returns its handler (null when the template has none, logged).
    static PlayerHandler* CreatePlayer(Engine::Vector2 healths, PlayerSystem* playerSystem,
                                       Engine::Transform* spawnPoint);

    void Setup(std::unique_ptr<HealthSystem> healthSystem, PlayerSystem* playerSystem);

    HealthSystem* GetHealthSystem() const { return _healthSystem.get(); }
    PlayerSystem* GetPlayerSystem() const { return _playerSystem.Get(); }
    // The skin has delivered its animation controller to the character's animator.
    bool IsAnimatorReady() const;

private:
    std::unique_ptr<HealthSystem> _healthSystem;
    Engine::Ref<PlayerSystem> _playerSystem;
};
