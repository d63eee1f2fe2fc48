/*
 * Works out which floors carry a wall and rebuilds the walls from that list. Start subscribes to
 * both upgrade levels and then lays the first set itself; later changes run through the same
 * UpdateWallFinish, which rereads both saved levels instead of using the value it is handed.
 */
#include "duels/BarriersAddedFinish.h"

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "duels/FinishFlorGenerator.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Templates.h"

using Modules::Saves::Saves;

std::vector<int> BarriersAddedFinish::WallFloors(const GameSettings& settings, int pushForce, int walls) {
    const int t = settings.ThroughTheAmount();
    const int shift = FinishFlorGenerator::Shift(settings, pushForce, walls);
    const int first = t * (walls - 1) + settings.DefaultUnlockWell() - shift - 1;
    const int floors = settings.MaxSectorVisible();
    std::vector<int> out;
    if (settings.CountViewWell() <= 0) return out;
    // Counts the floors since the last wall, with 0 for none yet. With t = 3, first = 2, 9 floors
    // and a wall count of 3, floor 2 gets a wall, floors 3 and 4 raise gap to 3, and floor 5 gets
    // the next. Floor 8 would be due but is the last, so only two walls come out. A negative first
    // starts the walls at floor 0.
    int gap = 0;
    for (int j = 0; j < floors; ++j) {
        if (j < first) {
            gap = 0;
            continue;
        }
        if (gap != 0 && gap < t) {
            ++gap;
            continue;
        }
        if (j == floors - 1) {
            gap = 0;
            continue;
        }
        out.push_back(j);
        if (int(out.size()) >= settings.CountViewWell()) break;
        gap = 1;
    }
    return out;
}

void BarriersAddedFinish::Start() {
    _subscriptions +=
        Saves::LevelUpgradePushForce().OnChanged.Subscribe([this](int v) { UpdateWallFinish(v); });
    _subscriptions += Saves::LevelUpgradeWalls().OnChanged.Subscribe([this](int v) { UpdateWallFinish(v); });
    UpdateWallFinish();
}

// The handlers capture this, so dropping them here keeps a later level change from calling into a
// destroyed component.
void BarriersAddedFinish::OnDestroy() {
    _subscriptions.Clear();
}

void BarriersAddedFinish::UpdateWallFinish(int) {
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    const GameSettings* settings = manager ? manager->GameSettings() : nullptr;
    // Returning before the removal below leaves the walls already laid in place when the settings
    // can't be found.
    if (!settings) {
        Engine::Log::Error("BarriersAddedFinish: no game settings in the scene; no walls laid");
        return;
    }
    for (auto& wall : _wellLists)
        if (Engine::GameObject* go = wall.Get()) Engine::Object::Destroy(go);
    _wellLists.clear();
    const auto floors =
        WallFloors(*settings, Saves::LevelUpgradePushForce().Value(), Saves::LevelUpgradeWalls().Value());
    for (size_t i = 0; i < floors.size(); ++i) {
        const int j = floors[i];
        const Engine::AssetReference& wallTemplate = i == 0 ? _pfBarrier : _pfBarrierFake;
        const Engine::Vector3 at = GetTransform().Position() +
                                   Engine::Vector3(_offsetPoint.x, _offsetPoint.y, _offsetPoint.z * float(j));
        Engine::GameObject* wall =
            Engine::Instantiate(wallTemplate.Address(), at, Engine::Quaternion::Identity(), &GetTransform());
        if (wall) _wellLists.emplace_back(wall);
    }
}
