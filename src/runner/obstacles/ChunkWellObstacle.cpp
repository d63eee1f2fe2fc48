/*
 * Answers a contact with a new InfoWall that tells where the punch ends, and stops the character's
 * body on deactivation. Impact uses the character it is given, Deactivation the one stored by
 * SetPlayer.
 */
#include "runner/obstacles/ChunkWellObstacle.h"

#include "engine/physics/Rigidbody.h"
#include "runner/PlayerHandler.h"

void ChunkWellObstacle::SetPlayer(PlayerHandler* player) {
    _player = player;
}

std::shared_ptr<InfoWall> ChunkWellObstacle::Impact(PlayerHandler& player) {
    _contactResult = ContactResult::Passed;
    // Compared as floats, so a weight of 39.5 does not reach a `_breakMin` of 40.
    if (player.GetWeight() >= float(_breakMin))
        if (Engine::GameObject* piece = _punchWell.Get()) {
            piece->SetActive(false);
            _contactResult = ContactResult::Broken;
        }
    auto info = std::make_shared<InfoWall>();
    // Without an end point the wall's own position ends the punch.
    info->PositionEnd = _endPoint ? _endPoint->Position() : GetTransform().Position();
    info->IsDamage = true;
    return info;
}

void ChunkWellObstacle::Deactivation() {
    if (PlayerHandler* player = _player.Get())
        if (Engine::Rigidbody* body = player->GetRigitbody()) body->SetVelocity(Engine::Vector3::Zero());
}

void ChunkWellObstacle::ApplyLevelFields(const Engine::SettingsJson& fields) {
    ReadLevelFields(fields, GetGameObject().Name(),
                    [this](Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, _breakMin); });
}
