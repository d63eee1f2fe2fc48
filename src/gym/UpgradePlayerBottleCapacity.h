#pragma once
// The administration panel's row for the player's bottle capacity: value
// (int)min(BottleSizeCountMax, BottleSizeCount + CoefbottleSizeCount x (level - 1)); cost from
// BottleSizeStartBuy and CoefbottleSizeCountBuy; video placement "meta_your_capacity", analytics name
// "your_capacity". The step text shows the step per level, the current text value/maximum.
#include <string>

#include "core/saves/Saves.h"
#include "gym/UpgradePanelRow.h"

class UpgradePlayerBottleCapacity : public UpgradePanelRow {
public:
    int GetUpgrade(int sourceLevel) const override {
        return IsInitialised()
                   ? Capped(float(Config().BottleSizeCount()), float(Config().BottleSizeCountMax()),
                            float(Config().CoefbottleSizeCount()), sourceLevel)
                   : 0;
    }
    using UpgradePanelRow::GetUpgrade;

protected:
    Modules::Saves::PrefsInt& EffectLevel() const override {
        return Modules::Saves::Saves::LevelUpgradePlayerForBottle();
    }
    Modules::Saves::PrefsInt& PriceLevel() const override {
        return Modules::Saves::Saves::LevelUpgradePlayerForBottleLvl();
    }
    float StartPrice() const override { return float(Config().BottleSizeStartBuy()); }
    float PriceStep() const override { return Config().CoefbottleSizeCountBuy(); }
    const char* Placement() const override { return "meta_your_capacity"; }
    const char* AnalyticsName() const override { return "your_capacity"; }
    bool IsMaxValue(int value) const override { return value >= Config().BottleSizeCountMax(); }
    std::string StepText() const override { return std::to_string(Config().CoefbottleSizeCount()); }
    std::string CurrentText() const override {
        return std::to_string(GetUpgrade()) + "/" + std::to_string(Config().BottleSizeCountMax());
    }
    float BarFrom() const override { return float(Config().BottleSizeCount()); }
    float BarTo() const override { return float(Config().BottleSizeCountMax()); }
};
