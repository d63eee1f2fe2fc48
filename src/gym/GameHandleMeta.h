#pragma once
// The gym's manager, one per gym scene: its settings (the gym's tuning, the
// arena opponents' names, the arena league) and the arena opponent's numbers.
// Instance() is the gym scene's manager, null once it is destroyed.
#include "core/settings/ArenaConfig.h"
#include "core/settings/MetaConfig.h"
#include "core/settings/NameEnemy.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"

class GameHandleMeta : public Engine::Behaviour {
public:
    // Set in the scene.
    SettingsAssetRef<Jolvek::MetaConfig> _metaConfig;
    SettingsAssetRef<NameEnemy> _nameConfig;
    SettingsAssetRef<Jolvek::ArenaConfig> _arenaConfig;

    static GameHandleMeta* Instance() { return Engine::SceneSingleton<GameHandleMeta>::Current(); }

    // The arena opponent's damage: damageEnemyBattle + upDamageEnemyBattle x
    // (Saves.BattleLvl - 1), truncated, plus a draw from
    // [trunc(PointsRandombBattleDamageAdd.x), trunc(.y)); a new draw each call.
    float GetDamageEnemyLocation() const;
    // The same for the opponent's health with the health fields.
    float GetHealyhEnemyLocation() const;

    // trunc(base + step x (level - 1)) + a draw from [trunc(add.x), trunc(add.y)),
    // in float; the draw's bounds saturate at the int range.
    static float EnemyValue(float base, float step, int level, Engine::Vector2 add);

    void Awake() override { Engine::SceneSingleton<GameHandleMeta>::Claim(this); }
    void OnDestroy() override { Engine::SceneSingleton<GameHandleMeta>::Release(this); }

private:
    float EnemyLocation(bool health) const;
};
