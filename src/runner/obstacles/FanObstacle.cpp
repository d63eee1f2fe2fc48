/*
 * Starts a fan's wind on entry and stops it on exit, both through the WindImpact on the
 * character's own object. `_isActive` is set on the first accepted entry and not cleared here,
 * which limits the fan to one push.
 */
#include "runner/obstacles/FanObstacle.h"

#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "runner/PlayerHandler.h"
#include "runner/WindImpact.h"

void FanObstacle::OnTriggerEnter(Engine::Collider& other) {
    PlayerHandler* handler = other.GetComponent<PlayerHandler>();
    if (!handler || _isActive) return;
    WindImpact* wind = handler->GetComponent<WindImpact>();
    if (!wind) wind = &handler->GetGameObject().AddComponent<WindImpact>();
    // The wind is set up before OnFanActive is raised, so a listener already finds the WindImpact
    // on the character.
    wind->Init(handler, _directoinFan);
    _isActive = true;
    Engine::Trace::Write("obstacle", {{"event", "fan"},
                                      {"object", GetGameObject().Name()},
                                      {"direction", {_directoinFan.x, _directoinFan.y, _directoinFan.z}}});
    handler->OnFanActive(_directoinFan);
}

void FanObstacle::OnTriggerExit(Engine::Collider& other) {
    if (WindImpact* wind = other.GetComponent<WindImpact>()) wind->OnStopFan();
}

void FanObstacle::ApplyLevelFields(const Engine::SettingsJson& fields) {
    ReadLevelFields(fields, GetGameObject().Name(),
                    [this](Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, _directoinFan); });
}
