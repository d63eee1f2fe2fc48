/*
 * Builds the row of floors once, then keeps their multipliers in step with the saved upgrade
 * levels. Start fills _floorExisting with one slot per floor, and SetupMultipliers walks those
 * slots, taking one shift for the whole row and from it a multiplier and a label per floor. The
 * change handlers capture this, so OnDestroy clears the subscriptions.
 */
#include "duels/FinishFlorGenerator.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "duels/FinishAltertativeLogic.h"
#include "duels/FinishFactory.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

using Modules::Saves::Saves;

namespace {

const GameSettings* CurrentSettings() {
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    return manager ? manager->GameSettings() : nullptr;
}

}  // namespace

// The smaller of two gains wins, so neither upgrade alone moves the floors far. With t = 2,
// SectorFinishUp 3, push force 6 and walls 1: min(2 x 2, 2 x 1) = 2.
int FinishFlorGenerator::Shift(const GameSettings& settings, int pushForce, int walls) {
    const int t = settings.ThroughTheAmount();
    return std::min(t * std::max(0, pushForce - settings.SectorFinishUp() - 1), t * walls);
}

// With step 0.1, shift 70, floor 10 and floorOfIncrease 75, k is 80: 7 + (1 + 1) + 0.1 x 0.5 x 5 =
// 9.25.
float FinishFlorGenerator::Multiplier(int floor, int shift, float step, int floorOfIncrease) {
    const int k = shift + floor;
    const float increase = k > floorOfIncrease ? step * 0.5f * float(k - floorOfIncrease) : 0.0f;
    return step * float(shift) + (step * float(floor) + 1.0f) + increase;
}

std::string FinishFlorGenerator::Label(float multiplier, const std::string& format) {
    // A number format of digits with an optional point: as many decimals as it has after the point.
    const size_t point = format.find('.');
    // "0.0" gives 3 - 1 - 1 = 1 decimal, "0" gives none.
    const size_t decimals = point == std::string::npos ? 0 : format.size() - point - 1;
    return fmt::format("X{:.{}f}", multiplier, std::min<size_t>(decimals, 9));
}

void FinishFlorGenerator::Start() {
    const GameSettings* settings = CurrentSettings();
    if (!settings) {
        Engine::Log::Error("FinishFlorGenerator: no game settings in the scene; no floors laid");
        return;
    }
    const int n = std::max(0, settings->MaxSectorVisible());
    // Slots exist even where no floor can be made, so an index stays the floor number;
    // SetupMultipliers skips the empty ones.
    _floorExisting.assign(size_t(n), {});
    if (!_pfFloor.empty()) {
        for (int j = 0; j < n; ++j) {
            const auto& floorTemplate = _pfFloor[size_t(j) % _pfFloor.size()];
            Engine::GameObject* floor = Engine::Instantiate(floorTemplate.Address(), &GetTransform());
            if (!floor) continue;
            floor->GetTransform().SetLocalPosition(_offsetFinish * float(j));
            _floorExisting[size_t(j)] = floor->GetComponent<FinishFactory>();
        }
    }
    SetupMultipliers();
    _subscriptions +=
        Saves::LevelUpgradePushForce().OnChanged.Subscribe([this](int v) { SetupMultipliers(v); });
    _subscriptions += Saves::LevelUpgradeWalls().OnChanged.Subscribe([this](int v) { SetupMultipliers(v); });
}

void FinishFlorGenerator::OnDestroy() {
    _subscriptions.Clear();
}

// Reads both levels afresh, since the shift depends on both while a handler brings only one.
void FinishFlorGenerator::SetupMultipliers(int) {
    const GameSettings* settings = CurrentSettings();
    if (!settings) return;
    const int shift =
        Shift(*settings, Saves::LevelUpgradePushForce().Value(), Saves::LevelUpgradeWalls().Value());
    for (size_t i = 0; i < _floorExisting.size(); ++i) {
        FinishFactory* floor = _floorExisting[i].Get();
        if (!floor) continue;
        const float multiplier = Multiplier(int(i), shift, settings->StepFinishSector(), _floorOfIncrease);
        floor->SetNumberMultiplay(int(i));
        floor->SetFactoryRoad(multiplier);
        floor->SetFinishAltertativeLogic(_finishAltertativeLogic.Get());
        if (Engine::TextMesh* label = floor->MultiplierText())
            label->SetText(Label(multiplier, _formatString));
    }
}
