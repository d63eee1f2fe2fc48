#pragma once
// The administration panel's row for the water machine's capacity: value
// (int)min(CoolerCapacityCountMax, CoolerCapacityCount + CoefCoolerCapacityCount x (level - 1)); cost from
// CoolerCapacityStartBuy and CoefCoolerBuy; video placement "meta_cooler", analytics name "cooler". The step
// text shows the step per level, the current text value/maximum.
#include <string>

#include "core/saves/Saves.h"
#include "gym/UpgradePanelRow.h"

class UpgradeCoolerCapacity : public UpgradePanelRow {
public:
    int GetUpgrade(int sourceLevel) const override {
        return IsInitialised()
                   ? Capped(float(Config().CoolerCapacityCount()), float(Config().CoolerCapacityCountMax()),
                            float(Config().CoefCoolerCapacityCount()), sourceLevel)
                   : 0;
    }
    using UpgradePanelRow::GetUpgrade;

protected:
    Modules::Saves::PrefsInt& EffectLevel() const override {
        return Modules::Saves::Saves::LevelUpgradeCoolerCapacity();
    }
    Modules::Saves::PrefsInt& PriceLevel() const override {
        return Modules::Saves::Saves::LevelUpgradeCoolerCapacityLvl();
    }
    float StartPrice() const override { return float(Config().CoolerCapacityStartBuy()); }
    float PriceStep() const override { return Config().CoefCoolerBuy(); }
    const char* Placement() const override { return "meta_cooler"; }
    const char* AnalyticsName() const override { return "cooler"; }
    bool IsMaxValue(int value) const override { return value >= Config().CoolerCapacityCountMax(); }
    std::string StepText() const override { return std::to_string(Config().CoefCoolerCapacityCount()); }
    std::string CurrentText() const override {
        return std::to_string(GetUpgrade()) + "/" + std::to_string(Config().CoolerCapacityCountMax());
    }
    float BarFrom() const override { return float(Config().CoolerCapacityCount()); }
    float BarTo() const override { return float(Config().CoolerCapacityCountMax()); }
};
