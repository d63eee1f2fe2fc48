/*
 * Sorts each impact into ignored, broken through or knocked back, with the haptic and the hit
 * effect played only for a knock-back.
 */
#include "runner/obstacles/WallIronObstacle.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "runner/PlayerHandler.h"
#include "runner/obstacles/HitWallEffect.h"

void WallIronObstacle::DeclareLevelFields(Engine::SettingsFields& f) {
    KnockBackObstacle::DeclareLevelFields(f);
    ENGINE_SETTINGS_FIELD(f, _offsetFx);
    ENGINE_SETTINGS_FIELD(f, _isDeactive);
    ENGINE_SETTINGS_FIELD(f, _countBreak);
}

void WallIronObstacle::Impact(int weight, PlayerHandler& player) {
    // Set before the early return, so an ignored contact has a result too.
    SetContactResult(ContactResult::Passed);
    if (_isPunch || (_isDeactive && _countBreak <= 0)) return;
    if (weight >= _breakingMin) {
        GiveWay();
        return;
    }
    if (VibrationConfig* vibration = _vibrationConfigPunch.Get()) vibration->Vibrate();
    const Engine::Vector3 wall = GetTransform().Position();
    const Engine::Vector3 character = player.GetTransform().Position();
    HitWallEffect::Play(
        Engine::Vector3(character.x + _offsetFx.x, wall.y + _offsetFx.y, wall.z + _offsetFx.z),
        Engine::Quaternion::Identity());
    KnockBack(player, AwayFromSide(wall, character));
    // Counts down on each knock-back, but is read only with `_isDeactive` set: a count of 2 allows
    // two, then 0 ignores the third.
    --_countBreak;
}
