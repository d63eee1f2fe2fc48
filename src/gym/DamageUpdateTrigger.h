#pragma once
// The arena damage zone: GameHandleMeta's damage for arena battles, counted up
// on each upgrade of Saves.LevelUpgradeDamageLocation, and its row
// UpgradeDamagePlayerMeta; entering at arena tutorial step 3 also reports the tutorial step
// "step11_upgrade_stats".
#include "core/saves/Saves.h"
#include "gym/GameHandleMeta.h"
#include "gym/UpgradeDamagePlayerMeta.h"
#include "gym/UpgradeZoneTrigger.h"

class DamageUpdateTrigger : public UpgradeZoneTrigger {
public:
    // Set in the scene.
    Engine::Ref<UpgradeDamagePlayerMeta> _damagehPanel;

protected:
    int Value() const override {
        const GameHandleMeta* meta = GameHandleMeta::Instance();
        return meta ? meta->GetDamageLocation() : 0;
    }
    Modules::Saves::PrefsInt& Level() const override {
        return Modules::Saves::Saves::LevelUpgradeDamageLocation();
    }
    UpgradeZoneRow* Row() const override { return _damagehPanel.Get(); }
    bool ReportsStep() const override { return true; }
};
