#pragma once
// The arena health row at its zone: value MetaConfig.GetCurrentHealth(),
// at the maximum once HealthMax is reached; video placement
// "meta_health_upgrade", analytics name "health". An upgrade reports the
// tutorial step "step11_upgrade_stats" and the health upgrade (dollars or not).
#include "core/saves/Saves.h"
#include "gym/UpgradeZoneRow.h"
#include "services/EventsMetaProgress.h"
#include "services/EventsMetaTutorial.h"

class UpgradeHealthPlayerMeta : public UpgradeZoneRow {
public:
    bool IsMax() const override { return IsInitialised() && Config().HealthMax() <= float(CurrentValue()); }

protected:
    Modules::Saves::PrefsInt& EffectLevel() const override {
        return Modules::Saves::Saves::LevelUpgradeHealthLocation();
    }
    Modules::Saves::PrefsInt& PriceLevel() const override {
        return Modules::Saves::Saves::LevelUpgradeHealthLocationLvl();
    }
    float StartPrice() const override { return Config().HealthStartBuy(); }
    float PriceStep() const override { return Config().CoefHealthBuy(); }
    const char* Placement() const override { return "meta_health_upgrade"; }
    const char* AnalyticsName() const override { return "health"; }
    int CurrentValue() const override { return IsInitialised() ? Config().GetCurrentHealth() : 0; }
    float Step() const override { return Config().CoefHealth(); }
    void ExtraSteps(bool money) override {
        EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP11_UPGRADE_STATS);
        EventsMetaProgress::ReportUpgradeHealth(money);
    }
};
