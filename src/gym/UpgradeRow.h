#pragma once
// What every gym upgrade row shares: an effect level and a price level (both
// raised by one per upgrade), the cost (int)(start + step x (price level - 1)),
// buying with dollars (not below the cost, not at the maximum) and with a
// rewarded video (no maximum test: the video button is hidden at the
// maximum), the row's analytics event, and the refreshes of its look when
// either level or the dollars change. A row works once its panel has run Init.
#include <optional>
#include <string>

#include "core/saves/PrefsInt.h"
#include "core/settings/MetaConfig.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "gym/AdministrationPanel.h"
#include "gym/IUpgradePecent.h"

class UpgradeRow : public Engine::Behaviour, public IUpgradePecent {
public:
    void Init(const Jolvek::MetaConfig& metaConfig, AdministrationPanel& administrationPanel) override;
    int GetCost() const override { return GetCost(PriceLevel().Value()); }
    int GetCost(int sourceLevel) const override;
    void DoUpgradeAds() override;
    void DoUpgrade() override;
    virtual bool IsMax() const = 0;
    bool IsInitialised() const { return _metaConfig.has_value(); }

    void OnDestroy() override { _saves.Clear(); }

protected:
    virtual Modules::Saves::PrefsInt& EffectLevel() const = 0;
    virtual Modules::Saves::PrefsInt& PriceLevel() const = 0;
    virtual float StartPrice() const = 0;
    virtual float PriceStep() const = 0;
    virtual const char* Placement() const = 0;
    virtual const char* AnalyticsName() const = 0;
    // Zone rows signal their panel at once after a purchase.
    virtual bool IsZoneRow() const = 0;
    virtual void ExtraSteps(bool money) = 0;
    virtual void LevelView(int priceLevel) = 0;
    virtual void ValueView() = 0;
    virtual void CheckAfford(int dollars) = 0;

    const Jolvek::MetaConfig& Config() const { return *_metaConfig; }
    AdministrationPanel* Panel() const { return _administrationPanel.Get(); }
    static void ShowButton(const Engine::Ref<Engine::Button>& button, bool shown) {
        if (Engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
    }

private:
    void PayOutAds();
    void Report(const char* pay);

    std::optional<Jolvek::MetaConfig> _metaConfig;
    Engine::Ref<AdministrationPanel> _administrationPanel;
    Engine::Subscriptions _saves;
};
