/*
 * Keeps the player's bottle count in a HealthSystem whose maximum follows the saved bottle
 * upgrade. TakeBottle starts the wait, repeated WaitingBottle calls add bottles through
 * ReturnBottle, and the resulting health events reach OnCountChanged, which tells listeners and
 * redraws the stack. Capacity and seconds per bottle come from GameHandleMeta, with fallbacks when
 * it has no instance.
 */
#include "gym/InventoryMeta.h"

#include <algorithm>

#include "core/saves/Saves.h"
#include "engine/core/Time.h"
#include "gym/GameHandleMeta.h"
#include "services/EventsMetaProgress.h"
#include "services/EventsMetaTutorial.h"

using Modules::Saves::Saves;

namespace Jolvek {

namespace {

float SecondsPerBottleNow() {
    const GameHandleMeta* meta = GameHandleMeta::Instance();
    return meta ? meta->GetTimeTakeAwayBottle() : 0.0f;
}

}  // namespace

InventoryMeta::InventoryMeta(const PlayerMetaConfig& config,
                             std::vector<Engine::Ref<Engine::GameObject>> bottleList)
    : _inventorySystem(0.0f, 0.0f, 0.0f),
      _bottleWithMyself(config.BottleWithMyself()),
      _bottleList(std::move(bottleList)) {
    // Set in the body because _inventorySystem is declared, and so built, before
    // _bottleWithMyself, which CapacityNow reads.
    _inventorySystem.SeetMax(CapacityNow());
    _durationTakeBottle = SecondsPerBottleNow();
    _subscriptions += Saves::LevelUpgradePlayerForBottle().OnChanged.Subscribe(
        [this](int) { _inventorySystem.SeetMax(CapacityNow()); });
    _subscriptions += _inventorySystem.OnHealthChanged.Subscribe(
        [this](HealthSystem&, const HealthSystem::OnHealthEventArgs& e) { OnCountChanged(e.Health); });
    _subscriptions += _inventorySystem.OnFullHealth.Subscribe(
        [this](HealthSystem&, const HealthSystem::OnHealthEventArgs&) { OnFullInventory.Invoke(); });
}

float InventoryMeta::CapacityNow() const {
    const GameHandleMeta* meta = GameHandleMeta::Instance();
    return meta ? meta->GetUpgradePlayerBottlekSize(_bottleWithMyself) : _bottleWithMyself;
}

bool InventoryMeta::IsFull() const {
    return _inventorySystem.GetHealth() == _inventorySystem.GetMaxHealth();
}

void InventoryMeta::OnCountChanged(float count) {
    OnTakeBottle.Invoke(OnInventoryEventArgs{int(count)});
    for (auto& bottle : _bottleList)
        if (bottle) bottle->SetActive(false);
    const size_t shown = std::min(size_t(std::max(0, int(count))), _bottleList.size());
    for (size_t i = 0; i < shown; ++i)
        if (_bottleList[i]) _bottleList[i]->SetActive(true);
}

void InventoryMeta::TakeBottle() {
    _timeTake = Engine::Time::UnscaledTime();
    // Read again on entry, so a changed time per bottle counts from the next fridge visit, not
    // during a wait.
    _durationTakeBottle = SecondsPerBottleNow();
}

// Call only while not full: the report and the tutorial step follow without asking whether the
// bottle fitted.
float InventoryMeta::WaitingBottle() {
    const float now = Engine::Time::UnscaledTime();
    if (now - _timeTake > _durationTakeBottle) {
        ReturnBottle(1);
        EventsMetaProgress::ReportGetBottles(1);
        // Testing for exactly 6 reports the step once, as the value moves on to 7 here.
        if (Saves::BuildTutorialNew().Value() == 6) {
            Saves::BuildTutorialNew().SetValue(7);
            EventsMetaTutorial::ReportStepComplete("step6_take_bottle");
        }
        _timeTake = now;
    }
    return now - _timeTake;
}

void InventoryMeta::Dispose() {
    _subscriptions.Clear();
}

}  // namespace Jolvek
