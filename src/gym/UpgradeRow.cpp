/*
 * Sells one upgrade at a time, for dollars or for a rewarded video, and keeps the row's look in
 * step with the saves. Init copies the settings and subscribes to both levels and the dollars, so
 * a purchase changes the saves and the look follows through LevelView, ValueView and CheckAfford.
 * Subclasses supply the levels, prices and look; until Init has run, the cost is 0 and both kinds
 * of purchase do nothing.
 */
#include "gym/UpgradeRow.h"

#include "core/saves/Saves.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

void UpgradeRow::Init(const Jolvek::MetaConfig& metaConfig, AdministrationPanel& administrationPanel) {
    _metaConfig = metaConfig;
    _administrationPanel = &administrationPanel;
    LevelView(PriceLevel().Value());
    ValueView();
    CheckAfford(Saves::DollarCurrency().Value());
    _saves.Clear();
    _saves += PriceLevel().OnChanged.Subscribe([this](int v) { LevelView(v); });
    _saves += EffectLevel().OnChanged.Subscribe([this](int) { ValueView(); });
    _saves += Saves::DollarCurrency().OnChanged.Subscribe([this](int d) { CheckAfford(d); });
}

int UpgradeRow::GetCost(int sourceLevel) const {
    if (!_metaConfig) return 0;
    return int(StartPrice() + PriceStep() * float(sourceLevel - 1));
}

void UpgradeRow::DoUpgrade() {
    if (!_metaConfig) return;
    // Taken before the levels rise, since GetCost follows the price level: with a start of 100 and
    // a step of 50.7, level 1 pays 100 while level 2 would already cost 150.
    const int cost = GetCost();
    if (Saves::DollarCurrency().Value() < cost || IsMax()) return;
    if (AdministrationPanel* panel = Panel()) panel->UpdateLvl();
    // The effect level goes first, so that the LevelView set off by the price level already sees a
    // maximum reached by this purchase.
    EffectLevel().Add(1);
    PriceLevel().Add(1);
    Saves::DollarCurrency().Add(-cost);
    if (IsZoneRow())
        if (AdministrationPanel* panel = Panel()) panel->CloseUpdate();
    ExtraSteps(true);
    Report("dollars");
}

void UpgradeRow::DoUpgradeAds() {
    if (!_metaConfig) return;
    if (Saves::ForceRewardedAds().Value() != 0) {
        if (AdministrationPanel* panel = Panel()) panel->UpdateLvl();
        PayOutAds();
        return;
    }
    Engine::Ref<UpgradeRow> self(this);
    RewardedAdsAbilityControl::ShowVideoThenGrant(*this, Placement(), [self] {
        if (UpgradeRow* row = self.Get()) row->PayOutAds();
    });
}

void UpgradeRow::PayOutAds() {
    if (IsZoneRow())
        if (AdministrationPanel* panel = Panel()) {
            panel->CloseUpdate();
            panel->UpdateLvl();
        }
    EffectLevel().Add(1);
    PriceLevel().Add(1);
    // The dollars did not change, so their subscription stays silent; the buttons are checked here
    // against the raised price.
    CheckAfford(Saves::DollarCurrency().Value());
    ExtraSteps(false);
    Report("ads");
}

void UpgradeRow::Report(const char* pay) {
    EventsAnalytics* analytics = EventsAnalytics::Instance();
    if (!analytics) return;
    if (IsZoneRow())
        analytics->AnalyticsEventHeroMetaUpgrade(AnalyticsName(), pay, PriceLevel().Value());
    else
        analytics->AnalyticsEventMetaUpgrade(AnalyticsName(), pay, PriceLevel().Value());
}
