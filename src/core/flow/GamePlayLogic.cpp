/*
 * Turns gameplay events into widget switches on the panel. Start subscribes one handler per event
 * and prepares the gauge, and the handlers then show or hide objects through HudTrace. The
 * subscriptions last until OnDestroy, so a disabled panel still reacts to events.
 */
#include "core/flow/GamePlayLogic.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/ui/HudTrace.h"

using Modules::UI::HudTrace;

namespace {
// Lets an empty reference pass through as null, where calling GetGameObject on it would
// dereference null.
Engine::GameObject* ObjectOf(Engine::Component* component) {
    return component ? &component->GetGameObject() : nullptr;
}
}  // namespace

void GamePlayLogic::Start() {
    _subscriptions +=
        GameEvents::OnBeamStart.Subscribe([this](PlayerHandler* handler) { BeamStart(handler); });
    _subscriptions += GameEvents::OnBeamStop.Subscribe([this] { BeamStop(); });
    _subscriptions += GameEvents::OnFinishTapStart.Subscribe([this] { TapStart(); });
    _subscriptions += GameEvents::OnFinishTapStop.Subscribe([this] { TapStop(); });
    _subscriptions += GameEvents::OnNotification.Subscribe([this] { NotificationStart(); });
    _subscriptions += GameEvents::OnFinishGame.Subscribe([this] { FinishGame(); });
    auto* manager = JolvoManager::GameManager::Instance();
    const Jolvek::PlayerSettings* settings = manager ? manager->PlayerSettings() : nullptr;
    // A non-null settings pointer implies a manager, so manager needs no check here. The player
    // passed on is null if none has been spawned yet.
    if (AssGrowUI* gauge = _assGrowUI.Get(); gauge && settings)
        gauge->Setup(settings->MinXp(), settings->MaxXP(), manager->PlayerHandler());
}

void GamePlayLogic::OnDisable() {
    HudTrace::SetShown(_burgerPurple.Get(), false);
}

void GamePlayLogic::OnDestroy() {
    _subscriptions.Clear();
}

void GamePlayLogic::BeamStart(PlayerHandler* handler) {
    BeamLogic* beam = _beamLogic.Get();
    if (!beam) return;
    // The arrow's object is switched on before StartArrow hands it the character.
    HudTrace::SetShown(ObjectOf(beam), true);
    beam->StartArrow(handler);
}

void GamePlayLogic::BeamStop() {
    HudTrace::SetShown(ObjectOf(_beamLogic.Get()), false);
}

void GamePlayLogic::TapStart() {
    HudTrace::SetShown(ObjectOf(_assGrowUI.Get()), false);
    HudTrace::SetShown(_tapGrowUI.Get(), true);
}

// The gauge that TapStart hid stays hidden.
void GamePlayLogic::TapStop() {
    HudTrace::SetShown(_tapGrowUI.Get(), false);
}

void GamePlayLogic::NotificationStart() {
    HudTrace::SetShown(_burgerPurple.Get(), true);
}

void GamePlayLogic::FinishGame() {
    HudTrace::SetShown(ObjectOf(_assGrowUI.Get()), false);
}
