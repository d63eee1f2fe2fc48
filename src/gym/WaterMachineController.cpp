/*
 * Turns bottles put in and taken out into one clamped count and carries that count to the
 * settings, the machine's flags and its label. The constructor paints the first state itself and
 * subscribes afterwards. From then on a put-in or a take changes the HealthSystem, whose event
 * leads to OnCountChanged, and that starts a count-up routine painting through ShowCount. Two
 * numbers therefore exist side by side: the live count in _bottleSystem and the shown one in
 * _currentBottle, which lags while a count-up runs.
 */
#include "gym/WaterMachineController.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/saves/Saves.h"
#include "engine/core/Time.h"
#include "engine/scene/Wait.h"
#include "gym/GameHandleMeta.h"

using Modules::Saves::Saves;

namespace {

// Gives 5.0 as "5" and 2.5 as "2.5". The finite and size checks come before the cast because
// converting a float that does not fit long long is undefined.
std::string NumberText(float value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return std::to_string(static_cast<long long>(value));
    return fmt::format("{}", value);
}

}  // namespace

// The count-up from the shown count to `target`: one step a frame, over
// COUNT_UP_SECONDS of frame time, ending on the target.
struct WaterMachineCountUp {
    static Engine::Routine Run(WaterMachineController& self, int target) {
        // Starts from the shown count, not the previous target, so a count-up that replaces
        // another goes on from where the label stood.
        const int start = self._currentBottle;
        for (float t = 0.0f; t < WaterMachineController::COUNT_UP_SECONDS;) {
            const float fraction = std::min(1.0f, t / WaterMachineController::COUNT_UP_SECONDS);
            // The cast drops the fraction: from 0 to 3, half way through gives 1.5 and shows 1.
            self.ShowCount(int(float(start) + fraction * float(target - start)));
            t += Engine::Time::DeltaTime();
            co_await Engine::WaitForEndOfFrame();
        }
        // Inside the loop the fraction stays below 1, so without this call the label could stop
        // one short of the target.
        self.ShowCount(target);
        self._addBottle = {};
    }
};

WaterMachineController::WaterMachineController(Jolvek::MetaConfig* metaConfig, WaterMachine* waterMachine)
    : _metaConfig(metaConfig), _waterMachine(waterMachine) {
    // Must come before BottleMachineStart is read below, or the kept count would fill the machine
    // at step 6.
    if (_metaConfig && Saves::BuildTutorialNew().Value() == 6) _metaConfig->SetBottleMachineStart(0.0f);
    const int cap = Capacity();
    const float start = _metaConfig ? _metaConfig->BottleMachineStart() : 0.0f;
    _bottleSystem = std::make_unique<HealthSystem>(float(cap), 0.0f, start);
    // Converting NaN or infinity to int is undefined, so such a start shows as 0.
    _currentBottle = std::isfinite(start) ? int(start) : 0;
    if (WaterMachine* machine = _waterMachine.Get()) {
        if (Engine::TextMesh* label = machine->NumberBottleInMachine())
            label->SetText(LabelText(start, float(cap)));
        machine->SetNumberBottle(_currentBottle);
        // The model is chosen before the bottles are shown, because UpdateBottleCount works on the
        // slots of the model in use.
        machine->UpdateFridge(cap);
        machine->UpdateBottleCount(_currentBottle);
        machine->SetMaxBottle(cap);
        _subscriptions += machine->OnUpdateBottleMachine.Subscribe(
            [this](const WaterMachine::OnWaterBottleEventArgs& e) { OnBottlesPutIn(e.Bottle); });
    }
    _subscriptions +=
        Saves::LevelUpgradeCoolerCapacity().OnChanged.Subscribe([this](int) { OnCapacityChanged(); });
    _subscriptions += _bottleSystem->OnHealthChanged.Subscribe(
        [this](HealthSystem&, const HealthSystem::OnHealthEventArgs& e) { OnCountChanged(e.Health); });
    _subscriptions +=
        _bottleSystem->OnFullHealth.Subscribe([this](HealthSystem&, const HealthSystem::OnHealthEventArgs&) {
            if (WaterMachine* machine = _waterMachine.Get()) machine->FullWaterMachine();
        });
}

WaterMachineController::~WaterMachineController() {
    Dispose();
}

void WaterMachineController::Dispose() {
    // Handlers and routine both refer to this controller, so they must end before it does.
    // Unsubscribing first keeps a late event from starting a new count-up.
    _subscriptions.Clear();
    _addBottle.Stop();
    _addBottle = {};
}

int WaterMachineController::Capacity() const {
    const Jolvek::MetaConfig fallback;
    return GameHandleMeta::CoolerCapacity(_metaConfig ? *_metaConfig : fallback,
                                          Saves::LevelUpgradeCoolerCapacity().Value());
}

std::string WaterMachineController::LabelText(float count, float capacity) {
    return NumberText(count) + "/" + NumberText(capacity);
}

void WaterMachineController::TakeAwayBottle() {
    _bottleSystem->Damage(1.0f);
    if (WaterMachine* machine = _waterMachine.Get()) machine->EmptyWaterMachine();
}

void WaterMachineController::OnBottlesPutIn(int bottles) {
    // Read before Heal, since afterwards an empty machine can no longer be told from a stocked
    // one. Going from 0 to 3 raises the event, from 3 to 4 does not.
    const float before = _bottleSystem->GetHealth();
    _bottleSystem->Heal(float(bottles));
    GameHandleMeta::TraceGym("bottles", {{"bottles", bottles}, {"count", _bottleSystem->GetHealth()}});
    if (int(before) <= 0) OnAddedBottleInWaterMachine.Invoke();
}

void WaterMachineController::OnCountChanged(float count) {
    // Written before the machine check, so the settings follow the count even when the machine is
    // gone.
    if (_metaConfig) _metaConfig->SetBottleMachineStart(count);
    // A count-up still running would keep painting its old target over the new one.
    _addBottle.Stop();
    _addBottle = {};
    WaterMachine* machine = _waterMachine.Get();
    if (!machine) return;
    if (count <= 0.0f) {
        machine->WaterMachineEmpty();
        machine->NotMoreThanAHalf();
    } else {
        const float percent = _metaConfig ? _metaConfig->WaterMachinePercentFullAuPair() : 0.0f;
        const float capacity = _bottleSystem->GetMaxHealth();
        // With 90 percent asked, 18 of 20 sets the flag and 17 of 20 (85) clears it. The capacity
        // check avoids a division by zero.
        if (capacity > 0.0f && percent <= count / capacity * 100.0f)
            machine->MoreThanAHalf();
        else
            machine->NotMoreThanAHalf();
        machine->WaterMachineNotEmpty();
    }
    _addBottle = machine->StartCoroutine(WaterMachineCountUp::Run(*this, int(count)));
}

void WaterMachineController::ShowCount(int count) {
    _currentBottle = count;
    WaterMachine* machine = _waterMachine.Get();
    if (!machine) return;
    machine->UpdateBottleCount(count);
    // The capacity is read from the machine at each step, so an upgrade during a count-up shows at
    // once.
    if (Engine::TextMesh* label = machine->NumberBottleInMachine())
        label->SetText(LabelText(float(count), float(machine->MaxBottle())));
    machine->SetNumberBottle(count);
}

void WaterMachineController::OnCapacityChanged() {
    const int cap = Capacity();
    WaterMachine* machine = _waterMachine.Get();
    // The maximum changes even without a machine, so later clamping uses the new capacity.
    _bottleSystem->SeetMax(float(cap));
    if (!machine) return;
    machine->EmptyWaterMachine();
    machine->SetMaxBottle(cap);
    machine->UpdateFridge(cap);
    machine->UpdateBottleCount(int(_bottleSystem->GetHealth()));
    if (Engine::TextMesh* label = machine->NumberBottleInMachine())
        label->SetText(LabelText(_bottleSystem->GetHealth(), float(cap)));
}
