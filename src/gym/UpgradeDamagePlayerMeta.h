#pragma once
// The arena damage row at its zone: value MetaConfig.GetCurrentDamage(),
// at the maximum once DamageMax is reached; video placement
// "meta_damage_upgrade", analytics name "damage". An upgrade reports the
// tutorial step "step11_upgrade_stats" and the damage upgrade (dollars or not).
#include "core/saves/Saves.h"
#include "gym/UpgradeZoneRow.h"
#include "services/EventsMetaProgress.h"
#include "services/EventsMetaTutorial.h"

class UpgradeDamagePlayerMeta : public UpgradeZoneRow {
public:
    bool IsMax() const override { return IsInitialised() && Config().DamageMax() <= float(CurrentValue()); }

protected:
    Modules::Saves::PrefsInt& EffectLevel() const override {
        return Modules::Saves::Saves::LevelUpgradeDamageLocation();
    }
    Modules::Saves::PrefsInt& PriceLevel() const override {
        return Modules::Saves::Saves::LevelUpgradeDamageLocationLvl();
    }
    float StartPrice() const override { return Config().DamageStartBuy(); }
    float PriceStep() const override { return Config().CoefDamageBuy(); }
    const char* Placement() const override { return "meta_damage_upgrade"; }
    const char* AnalyticsName() const override { return "damage"; }
    int CurrentValue() const override { return IsInitialised() ? Config().GetCurrentDamage() : 0; }
    float Step() const override { return Config().CoefDamage(); }
    void ExtraSteps(bool money) override {
        EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP11_UPGRADE_STATS);
        EventsMetaProgress::ReportUpgradeDamage(money);
    }
};
