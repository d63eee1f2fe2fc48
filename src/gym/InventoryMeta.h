#pragma once
// The gym player's carried bottles: a counter from 0 to the capacity (the
// bottle-capacity upgrade through the gym's manager; a raised upgrade raises
// the maximum and keeps the count). Every change of the count raises
// OnTakeBottle and shows the first `count` objects of the carried stack;
// an addition that reaches the capacity raises OnFullInventory first.
// At the fridge a bottle is added each time the seconds per bottle have passed
// (unscaled time). The count is not saved.
#include <vector>

#include "core/settings/PlayerMetaConfig.h"
#include "core/util/HealthSystem.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Jolvek {

struct OnInventoryEventArgs {
    int Bottle = 0;
};

class InventoryMeta {
public:
    Engine::Event<const OnInventoryEventArgs&> OnTakeBottle;
    Engine::Event<> OnFullInventory;

    InventoryMeta(const PlayerMetaConfig& config, std::vector<Engine::Ref<Engine::GameObject>> bottleList);
    ~InventoryMeta() { Dispose(); }
    InventoryMeta(const InventoryMeta&) = delete;
    InventoryMeta& operator=(const InventoryMeta&) = delete;

    bool IsFull() const;
    int GetBottlesCount() const { return int(_inventorySystem.GetHealth()); }
    int Capacity() const { return int(_inventorySystem.GetMaxHealth()); }
    float SecondsPerBottle() const { return _durationTakeBottle; }
    void ReturnBottle(int n) { _inventorySystem.Heal(float(n)); }
    // At the fridge, each physics step while not full: adds a bottle once the
    // seconds per bottle have passed; gives the time towards the next one.
    float WaitingBottle();
    // The fridge is entered: the wait starts now.
    void TakeBottle();
    void RemoveBottle(int n) { _inventorySystem.Damage(float(n)); }
    void Dispose();

    // The capacity for a bottle upgrade level, through the gym's manager (the config's value without one).
    float CapacityNow() const;

private:
    void OnCountChanged(float count);

    HealthSystem _inventorySystem;
    float _durationTakeBottle = 0.0f;
    float _timeTake = 0.0f;
    float _bottleWithMyself = 0.0f;
    std::vector<Engine::Ref<Engine::GameObject>> _bottleList;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Jolvek
