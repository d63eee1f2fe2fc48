/*
 * Supplies the wall level and its prices to the shared upgrade logic and adds the multiplier
 * preview. The preview is rebuilt with the other labels in UpdateButtonText, and keeps its old
 * text when there are no settings.
 */
#include "duels/UpgradeFinishWell.h"

#include <cstdint>

#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "engine/device/StringFormat.h"

Modules::Saves::PrefsInt& UpgradeFinishWell::Level() const {
    return Modules::Saves::Saves::LevelUpgradeWalls();
}

int UpgradeFinishWell::StartCost(const GameSettings& settings) const {
    return settings.StartSecondCostUpgrade();
}

int UpgradeFinishWell::CostStep(const GameSettings& settings) const {
    return settings.CoeffSecondUpgradeCost();
}

std::string UpgradeFinishWell::Preview(const GameSettings& settings, int walls, const std::string& distance,
                                       const std::string& max) {
    const float s = settings.StepFinishSector();
    const int u = settings.SectorFinishUp();
    // With unlock 5 and every 3rd floor, level 1 gives k = 4; with s = 0.2 the preview is 0.2 x 4
    // + 1 = 1.8. The 64-bit sum keeps a huge level from overflowing before the maximum is tested.
    const int64_t k = int64_t(settings.DefaultUnlockWell()) +
                      int64_t(settings.ThroughTheAmount()) * (int64_t(walls) - 1) - 1;
    if (k > settings.MaxSectorFinish()) return max;
    const float extra = walls >= u ? s * float(int64_t(walls) - u + 1) : 0.0f;
    const float value = s * float(k) + 1.0f + extra;
    return Engine::StringFormat::Format(distance, Engine::StringFormat::ToString(value, "0.0"));
}

void UpgradeFinishWell::UpdateButtonText() {
    UpgradeButtonBase::UpdateButtonText();
    const GameSettings* settings = Settings();
    if (!settings) return;
    const std::string preview =
        Preview(*settings, Level().Value(), _distanceLocalized.ToString(), _maxLocalized.ToString());
    for (const auto& label : _textsXUpgrade)
        if (label) label->SetText(preview);
}
