/*
 * Holds the shared outcomes of a weight test, knocking the character back or giving way, and both
 * clear the death flag so that the contact does not kill.
 */
#include "runner/obstacles/KnockBackObstacle.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "runner/PlayerHandler.h"

Engine::Vector3 KnockBackObstacle::AwayFromSide(Engine::Vector3 obstacle, Engine::Vector3 character) {
    // Only the sign of z decides: with the obstacle at z 10, a character at 12 gets BACK and one
    // at 8 FORWARD.
    const Engine::Vector3 direction = (character - obstacle).Normalized();
    if (direction == Engine::Vector3::Zero()) return FORWARD;
    return direction.z >= 0.0f ? BACK : FORWARD;
}

void KnockBackObstacle::Update() {
    if (Engine::Time::GameTime() - _timdePunch > _punchDuration) _isPunch = false;
}

void KnockBackObstacle::DeclareLevelFields(Engine::SettingsFields& f) {
    ENGINE_SETTINGS_FIELD(f, _breakingMin);
    ENGINE_SETTINGS_FIELD(f, _punchDuration);
}

void KnockBackObstacle::KnockBack(PlayerHandler& player, Engine::Vector3 direction) {
    // The cool-down and the result are set before the punch, so code it calls already sees them.
    _timdePunch = Engine::Time::GameTime();
    SetIsDeath(false);
    _isPunch = true;
    SetContactResult(ContactResult::KnockedBack);
    player.PunchPlayer(direction);
}

void KnockBackObstacle::GiveWay() {
    SetIsDeath(false);
    SetContactResult(ContactResult::Broken);
    GetGameObject().SetActive(false);
}
