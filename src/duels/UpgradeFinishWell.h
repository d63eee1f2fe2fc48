#pragma once
// The start panel's wall upgrade (Saves.LevelUpgradeWalls):
// StartSecondCostUpgrade + CoeffSecondUpgradeCost x (level - 1) coins, or a
// video. Its preview labels show the first wall's floor multiplier.
#include <string>
#include <vector>

#include "duels/UpgradeButtonBase.h"

class UpgradeFinishWell : public Jolvek::UpgradeButtonBase {
public:
    std::vector<Engine::Ref<Engine::Text>> _textsXUpgrade;
    Engine::LocalizedString _distanceLocalized{"x{0}"};
    Engine::LocalizedString _maxLocalized{"MAX"};

    // The preview for a wall level W: with s = StepFinishSector, u =
    // SectorFinishUp, k = DefaultUnlockWell + ThroughTheAmount x (W - 1) - 1,
    // s x k + 1 (+ s x (W - u + 1) from W = u on) in the format "0.0", put into
    // `distance`; `max` when k passes MaxSectorFinish.
    static std::string Preview(const GameSettings& settings, int walls, const std::string& distance,
                               const std::string& max);

    Modules::Saves::PrefsInt& Level() const override;
    void UpdateButtonText() override;

protected:
    int StartCost(const GameSettings& settings) const override;
    int CostStep(const GameSettings& settings) const override;
    const char* SkillName() const override { return "distance"; }
    int AdsCode() const override { return 2; }
};
