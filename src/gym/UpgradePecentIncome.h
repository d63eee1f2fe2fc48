#pragma once
// The administration panel's row for income per finished training: value
// (int)min(IncomePercentMax, IncomePercent + CoefIncomePercent x (level - 1)); cost from IncomeStartBuy and
// CoefIncomeBuy; video placement "meta_income", analytics name "income". The step text shows the income of a
// finished training (GameHandleMeta) as a whole number, the current text the value and "%".
#include <string>

#include "core/saves/Saves.h"
#include "gym/GameHandleMeta.h"
#include "gym/UpgradePanelRow.h"

class UpgradePecentIncome : public UpgradePanelRow {
public:
    int GetUpgrade(int sourceLevel) const override {
        return IsInitialised() ? Capped(float(Config().IncomePercent()), float(Config().IncomePercentMax()),
                                        float(Config().CoefIncomePercent()), sourceLevel)
                               : 0;
    }
    using UpgradePanelRow::GetUpgrade;

protected:
    Modules::Saves::PrefsInt& EffectLevel() const override {
        return Modules::Saves::Saves::LevelUpgradeIncomeLocation();
    }
    Modules::Saves::PrefsInt& PriceLevel() const override {
        return Modules::Saves::Saves::LevelUpgradeIncomeLocationLvl();
    }
    float StartPrice() const override { return float(Config().IncomeStartBuy()); }
    float PriceStep() const override { return Config().CoefIncomeBuy(); }
    const char* Placement() const override { return "meta_income"; }
    const char* AnalyticsName() const override { return "income"; }
    bool IsMaxValue(int value) const override { return Config().IncomePercentMax() <= float(value); }
    std::string StepText() const override {
        GameHandleMeta* meta = GameHandleMeta::Instance();
        return Whole(meta ? meta->GetIncomeLocation() : 0.0f);
    }
    std::string CurrentText() const override { return Whole(float(GetUpgrade())) + "%"; }
    float BarFrom() const override { return float(Config().IncomePercent()); }
    float BarTo() const override { return float(Config().IncomePercentMax()); }
};
