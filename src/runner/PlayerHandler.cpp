#include "runner/PlayerHandler.h"

#include <cmath>

#include "core/flow/GameAssets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "runner/PlayerSystem.h"

PlayerHandler* PlayerHandler::CreatePlayer(Engine::Vector2 healths, PlayerSystem* playerSystem,
                                           Engine::Transform* spawnPoint) {
    GameAssets* assets = GameAssets::Instance();
    if (!assets) {
        Engine::Log::Error("PlayerHandler: no GameAssets in the loaded scenes; no player created");
        return nullptr;
    }
    Engine::Vector3 position = spawnPoint ? spawnPoint->Position() : Engine::Vector3::Zero();
    Engine::GameObject* go =
        Engine::Instantiate(assets->PfPlayerTransform.Address(), position, Engine::Quaternion::Identity());
    if (!go) return nullptr;
    auto* handler = go->GetComponentInChildren<PlayerHandler>(true);
    if (!handler) {
        Engine::Log::Errorf("PlayerHandler: the player template '{}' holds no PlayerHandler",
                            assets->PfPlayerTransform.Address());
        return nullptr;
    }
    handler->Setup(std::make_unique<HealthSystem>(std::trunc(healths.x), std::trunc(healths.y), 0.0f),
                   playerSystem);
    return handler;
}

void PlayerHandler::Setup(std::unique_ptr<HealthSystem> healthSystem, PlayerSystem* playerSystem) {
    _healthSystem = std::move(healthSystem);
    _playerSystem = playerSystem;
}

bool PlayerHandler::IsAnimatorReady() const {
    auto* animator = GetComponentInChildren<Engine::Animator>(true);
    return animator && animator->HasController();
}
