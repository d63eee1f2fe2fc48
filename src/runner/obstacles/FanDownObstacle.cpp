/*
 * Picks which trampoline parts to switch off from the weight of the character that enters, then
 * traces the choice. Nothing here switches a part back on, so the effects of several entries add
 * up.
 */
#include "runner/obstacles/FanDownObstacle.h"

#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "runner/PlayerHandler.h"

namespace {
// Accepts null, so a fan with an unset part still runs the remaining steps.
void SwitchOff(Engine::GameObject* part) {
    if (part) part->SetActive(false);
}
}  // namespace

void FanDownObstacle::OnTriggerEnter(Engine::Collider& other) {
    PlayerHandler* handler = other.GetComponent<PlayerHandler>();
    if (!handler) return;
    const float weight = handler->GetWeight();
    if (VibrationConfig* vibration = _vibrateFan.Get()) vibration->Vibrate();
    const char* off = "both";
    // With thresholds 20 and 40, a weight of 19.9 turns off the trampoline, 20 and 40 turn off the
    // hit, and 40.5 turns off both.
    if (weight < float(_weighMintHit)) {
        SwitchOff(_jumpTrampoline.Get());
        off = "trampoline";
    } else if (weight <= float(_weightRun)) {
        SwitchOff(_jumpHit.Get());
        off = "hit";
    } else {
        SwitchOff(_jumpHit.Get());
        SwitchOff(_jumpTrampoline.Get());
    }
    Engine::Trace::Write("obstacle",
                         {{"event", "fan down"}, {"object", GetGameObject().Name()}, {"off", off}});
}

void FanDownObstacle::ApplyLevelFields(const Engine::SettingsJson& fields) {
    ReadLevelFields(fields, GetGameObject().Name(), [this](Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _weighMintHit);
        ENGINE_SETTINGS_FIELD(f, _weightRun);
    });
}
