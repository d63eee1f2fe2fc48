#pragma once
// The water machine's bottle count, kept by the gym model as a HealthSystem
// (minimum 0, maximum the cooler capacity). Every change is written into the
// gym settings' BottleMachineStart, so the next visit of the same run starts
// from it (nothing is saved across runs). At tutorial step 6 (the fridge step)
// the machine starts empty.
// - Bottles put in (the machine's OnUpdateBottleMachine) raise the count,
//   clamped to the capacity; into an empty machine they raise
//   OnAddedBottleInWaterMachine (the waiting guest may go to the bottle).
// - The count's flags on the machine: full at the capacity (cleared by taking
//   a bottle or a capacity upgrade), empty at 0, and at least
//   WaterMachinePercentFullAuPair percent full.
// - The shown count counts up to each new count over 0.3 s, one step a frame,
//   in a routine on the machine (a new change replaces a running count-up).
// - A capacity upgrade changes the maximum and the look, not the count.
// A start value above the capacity stays until bottles are put in.
#include <memory>

#include "core/settings/MetaConfig.h"
#include "core/util/HealthSystem.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "gym/WaterMachine.h"

class WaterMachineController {
public:
    static constexpr float COUNT_UP_SECONDS = 0.3f;

    WaterMachineController(Jolvek::MetaConfig* metaConfig, WaterMachine* waterMachine);
    ~WaterMachineController();
    WaterMachineController(const WaterMachineController&) = delete;
    WaterMachineController& operator=(const WaterMachineController&) = delete;

    // Bottles were put into an empty machine.
    Engine::Event<> OnAddedBottleInWaterMachine;

    // One bottle less; the machine is no longer full.
    void TakeAwayBottle();
    bool IsEmpty() const { return _bottleSystem->GetHealth() <= 0.0f; }
    // Unsubscribes everything and stops the count-up.
    void Dispose();

    float Count() const { return _bottleSystem->GetHealth(); }
    int CurrentBottle() const { return _currentBottle; }
    // "count/capacity" as the label shows it (a whole number without decimals).
    static std::string LabelText(float count, float capacity);

private:
    friend struct WaterMachineCountUp;
    void OnBottlesPutIn(int bottles);
    void OnCountChanged(float count);
    void OnCapacityChanged();
    void ShowCount(int count);
    int Capacity() const;

    Jolvek::MetaConfig* _metaConfig;
    Engine::Ref<WaterMachine> _waterMachine;
    std::unique_ptr<HealthSystem> _bottleSystem;
    Engine::RoutineHandle _addBottle;
    int _currentBottle = 0;
    Engine::Subscriptions _subscriptions;
};
