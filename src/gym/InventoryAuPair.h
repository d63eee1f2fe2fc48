#pragma once
// The assistant's carried bottles: a counter from 0 to the bottles it carries
// (MetaConfig.AuPairBottleSizeCount). Every change of the count raises
// OnTakeBottle and shows the first `count` of the assistant's bottle objects;
// an addition that reaches the maximum raises OnFullInventory first. At the
// fridge a bottle is added each time `timeTakeAway` seconds of unscaled time
// have passed. Unlike the player's inventory it has no upgrade, no tutorial
// step and no report.
#include <vector>

#include "core/util/HealthSystem.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "gym/InventoryMeta.h"

namespace Jolvek {

class InventoryAuPair {
public:
    Engine::Event<const OnInventoryEventArgs&> OnTakeBottle;
    Engine::Event<> OnFullInventory;

    InventoryAuPair(int bootleWithMySelf, float timeTakeAway,
                    std::vector<Engine::Ref<Engine::GameObject>> bottleList);
    ~InventoryAuPair() { Dispose(); }
    InventoryAuPair(const InventoryAuPair&) = delete;
    InventoryAuPair& operator=(const InventoryAuPair&) = delete;

    void UpdateBottleCount(int count);
    // Removes every carried bottle.
    void ClearBottle() { RemoveBottle(GetCountBottle()); }
    bool IsFull() const { return _inventorySystem.GetHealth() == _inventorySystem.GetMaxHealth(); }
    int GetCountBottle() const { return int(_inventorySystem.GetHealth()); }
    void ReturnBottle(int n) { _inventorySystem.Heal(float(n)); }
    // At the fridge, each physics step: adds a bottle once the seconds per
    // bottle have passed since the last one; gives the time towards the next.
    float WaitingBottle();
    // The fridge is entered: the wait starts now.
    void TakeBottle();
    void RemoveBottle(int n) { _inventorySystem.Damage(float(n)); }
    // The carried count; nothing is removed.
    int TakeAllBottle() const { return GetCountBottle(); }
    void Dispose() { _subscriptions.Clear(); }

private:
    HealthSystem _inventorySystem;
    float _durationTakeBottle;
    float _timeTake = 0.0f;
    int _bottleWithMyself;
    std::vector<Engine::Ref<Engine::GameObject>> _bottleList;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Jolvek
