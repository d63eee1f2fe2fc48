/*
 * Keeps the assistant's bottle count in a HealthSystem and mirrors it outward: Heal and Damage
 * change the count, and the subscriptions made in the constructor pass it to UpdateBottleCount and
 * OnFullInventory.
 */
#include "gym/InventoryAuPair.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Jolvek {

InventoryAuPair::InventoryAuPair(int bootleWithMySelf, float timeTakeAway,
                                 std::vector<Engine::Ref<Engine::GameObject>> bottleList)
    : _inventorySystem(float(bootleWithMySelf), 0.0f, 0.0f),
      _durationTakeBottle(timeTakeAway),
      _bottleWithMyself(bootleWithMySelf),
      _bottleList(std::move(bottleList)) {
    _subscriptions += _inventorySystem.OnHealthChanged.Subscribe(
        [this](HealthSystem&, const HealthSystem::OnHealthEventArgs& e) {
            UpdateBottleCount(int(e.Health));
        });
    _subscriptions += _inventorySystem.OnFullHealth.Subscribe(
        [this](HealthSystem&, const HealthSystem::OnHealthEventArgs&) { OnFullInventory.Invoke(); });
}

void InventoryAuPair::UpdateBottleCount(int count) {
    OnTakeBottle.Invoke(OnInventoryEventArgs{count});
    for (auto& bottle : _bottleList)
        if (bottle) bottle->SetActive(false);
    // Clamped to 0 first, since a negative int cast to size_t would become huge; a count of 5 with
    // 3 objects shows 3.
    const size_t shown = std::min(size_t(std::max(0, count)), _bottleList.size());
    for (size_t i = 0; i < shown; ++i)
        if (_bottleList[i]) _bottleList[i]->SetActive(true);
}

void InventoryAuPair::TakeBottle() {
    _timeTake = Engine::Time::UnscaledTime();
}

float InventoryAuPair::WaitingBottle() {
    const float now = Engine::Time::UnscaledTime();
    // Adds at most one bottle per call: after 2.5 durations one is added and the remainder is
    // dropped.
    if (now - _timeTake > _durationTakeBottle) {
        ReturnBottle(1);
        _timeTake = now;
    }
    return now - _timeTake;
}

}  // namespace Jolvek
