#include "gym/GameHandleMeta.h"

#include <cmath>
#include <cstdint>

#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

using Modules::Saves::Saves;

float GameHandleMeta::EnemyValue(float base, float step, int level, Engine::Vector2 add) {
    // In float, as the tuning is; the level difference in 64 bits so no level overflows.
    const float value = std::trunc(base + step * float(int64_t(level) - 1));
    return value + float(Engine::Random::Shared().Range(Engine::Mathf::TruncToInt(add.x),
                                                        Engine::Mathf::TruncToInt(add.y)));
}

float GameHandleMeta::GetDamageEnemyLocation() const {
    return EnemyLocation(false);
}

float GameHandleMeta::GetHealyhEnemyLocation() const {
    return EnemyLocation(true);
}

float GameHandleMeta::EnemyLocation(bool health) const {
    const Jolvek::MetaConfig* meta = _metaConfig.Get();
    const Jolvek::ArenaConfig* arena = _arenaConfig.Get();
    if (!meta || !arena) {
        Engine::Log::Errorf("GameHandleMeta: no gym or arena settings; the opponent's {} is 0",
                            health ? "health" : "damage");
        return 0.0f;
    }
    const int level = Saves::BattleLvl().Value();
    if (health)
        return EnemyValue(meta->HealthEnemyBattle(), meta->UpHealthEnemyBattle(), level,
                          arena->PointsRandombBattleHealthAdd());
    return EnemyValue(meta->DamageEnemyBattle(), meta->UpDamageEnemyBattle(), level,
                      arena->PointsRandombBattleDamageAdd());
}
