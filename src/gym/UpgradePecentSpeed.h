#pragma once
// The administration panel's row for training speed: value
// (int)min(SpeedTrainingPercentMax, SpeedTrainingPercent + CoefSpeedTrainingPercent x (level - 1)); cost from
// SpeedStartBuy and CoefSpeedBuy; video placement "meta_tranning_speed", analytics name "tranning_speed". The
// step text shows the value at the next effect level, the current text the value and "%".
#include <string>

#include "core/saves/Saves.h"
#include "gym/UpgradePanelRow.h"

class UpgradePecentSpeed : public UpgradePanelRow {
public:
    int GetUpgrade(int sourceLevel) const override {
        return IsInitialised()
                   ? Capped(float(Config().SpeedTrainingPercent()), float(Config().SpeedTrainingPercentMax()),
                            float(Config().CoefSpeedTrainingPercent()), sourceLevel)
                   : 0;
    }
    using UpgradePanelRow::GetUpgrade;

protected:
    Modules::Saves::PrefsInt& EffectLevel() const override {
        return Modules::Saves::Saves::LevelUpgradeSpeedTraining();
    }
    Modules::Saves::PrefsInt& PriceLevel() const override {
        return Modules::Saves::Saves::LevelUpgradeSpeedTrainingLvl();
    }
    float StartPrice() const override { return float(Config().SpeedStartBuy()); }
    float PriceStep() const override { return Config().CoefSpeedBuy(); }
    const char* Placement() const override { return "meta_tranning_speed"; }
    const char* AnalyticsName() const override { return "tranning_speed"; }
    bool IsMaxValue(int value) const override { return Config().SpeedTrainingPercentMax() <= float(value); }
    std::string StepText() const override { return Whole(float(GetUpgrade(EffectLevel().Value() + 1))); }
    std::string CurrentText() const override { return Whole(float(GetUpgrade())) + "%"; }
    float BarFrom() const override { return float(Config().SpeedTrainingPercent()); }
    float BarTo() const override { return float(Config().SpeedTrainingPercentMax()); }
};
