#pragma once
// The start panel's push-force upgrade (Saves.LevelUpgradePushForce):
// StartCostUpgrade + CoeffUpgradeCost x (level - 1) coins, or a video.
#include "duels/UpgradeButtonBase.h"

namespace Jolvek {

class UpgradeStartUnits : public UpgradeButtonBase {
public:
    Modules::Saves::PrefsInt& Level() const override;

protected:
    int StartCost(const GameSettings& settings) const override;
    int CostStep(const GameSettings& settings) const override;
    const char* SkillName() const override { return "damage"; }
    int AdsCode() const override { return 1; }
};

}  // namespace Jolvek
