/*
 * Ties the shared upgrade logic to the push-force level and its two price settings, leaving price
 * arithmetic, payment and looks to the base class.
 */
#include "duels/UpgradeStartUnits.h"

#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"

namespace Jolvek {

Modules::Saves::PrefsInt& UpgradeStartUnits::Level() const {
    return Modules::Saves::Saves::LevelUpgradePushForce();
}

int UpgradeStartUnits::StartCost(const GameSettings& settings) const {
    return settings.StartCostUpgrade();
}

int UpgradeStartUnits::CostStep(const GameSettings& settings) const {
    return settings.CoeffUpgradeCost();
}

}  // namespace Jolvek
