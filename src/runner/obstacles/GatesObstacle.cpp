/*
 * Paints the gate on contact and lets it sink once the character has passed. Impact stores the
 * player whose z Deactivation compares, and Update moves the gate only after Deactivation has
 * raised `_isDeactivation`.
 */
#include "runner/obstacles/GatesObstacle.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "runner/PlayerHandler.h"

void GatesObstacle::DeclareLevelFields(Engine::SettingsFields& f) {
    ENGINE_SETTINGS_FIELD(f, _offset);
    ENGINE_SETTINGS_FIELD(f, _speedHide);
    ENGINE_SETTINGS_FIELD(f, _isCreative);
}

void GatesObstacle::Start() {
    material = {_matObstacle};
    _currentPosition = GetTransform().Position();
}

void GatesObstacle::PaintGates() {
    for (auto& gate : {_gateGreen, _gateRed})
        if (Engine::MeshRenderer* renderer = gate.Get()) renderer->SetSharedMaterials(material);
}

void GatesObstacle::Impact(int, PlayerHandler& player) {
    SetContactResult(ContactResult::Passed);
    _player = &player;
    PaintGates();
}

void GatesObstacle::Deactivation() {
    PlayerHandler* player = _player.Get();
    // Leaving while the gate is still ahead does not start the slide; with no player left the
    // check is skipped and it starts.
    if (player && GetTransform().Position().z > player->GetTransform().Position().z) return;
    PaintGates();
    _isDeactivation = true;
}

void GatesObstacle::Update() {
    if (!_isDeactivation) return;
    Engine::Transform& t = GetTransform();
    // Each frame covers a share of the remaining way, 4% for 0.02 s at speed 2; the clamp keeps a
    // long frame from overshooting.
    const float step = Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * _speedHide);
    t.SetPosition(t.Position() + (_currentPosition + _offset - t.Position()) * step);
}
