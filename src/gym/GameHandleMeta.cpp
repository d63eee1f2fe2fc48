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
    const Jolvek::MetaConfig* meta = _metaConfig.Get();
    const Jolvek::ArenaConfig* arena = _arenaConfig.Get();
    if (!meta || !arena) {
        Engine::Log::Error("GameHandleMeta: no gym or arena settings; the opponent's damage is 0");
        return 0.0f;
    }
    return EnemyValue(meta->DamageEnemyBattle(), meta->UpDamageEnemyBattle(), Saves::BattleLvl().Value(),
                      arena->PointsRandombBattleDamageAdd());
}

float GameHandleMeta::GetHealyhEnemyLocation() const {
    const Jolvek::MetaConfig* meta = _metaConfig.Get();
    const Jolvek::ArenaConfig* arena = _arenaConfig.Get();
    if (!meta || !arena) {
        Engine::Log::Error("GameHandleMeta: no gym or arena settings; the opponent's health is 0");
        return 0.0f;
    }
    return EnemyValue(meta->HealthEnemyBattle(), meta->UpHealthEnemyBattle(), Saves::BattleLvl().Value(),
                      arena->PointsRandombBattleHealthAdd());
}
