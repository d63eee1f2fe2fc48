#pragma once
// The arena health zone: GameHandleMeta's health for arena battles, counted up
// on each upgrade of Saves.LevelUpgradeHealthLocation, and its row
// UpgradeHealthPlayerMeta; entering at arena tutorial step 3 reports no tutorial step.
#include "core/saves/Saves.h"
#include "gym/GameHandleMeta.h"
#include "gym/UpgradeHealthPlayerMeta.h"
#include "gym/UpgradeZoneTrigger.h"

class HealthUpdateTrigger : public UpgradeZoneTrigger {
public:
    // Set in the scene.
    Engine::Ref<UpgradeHealthPlayerMeta> _healthPanel;

protected:
    int Value() const override {
        const GameHandleMeta* meta = GameHandleMeta::Instance();
        return meta ? meta->GetHealthLocation() : 0;
    }
    Modules::Saves::PrefsInt& Level() const override {
        return Modules::Saves::Saves::LevelUpgradeHealthLocation();
    }
    UpgradeZoneRow* Row() const override { return _healthPanel.Get(); }
    bool ReportsStep() const override { return false; }
};
