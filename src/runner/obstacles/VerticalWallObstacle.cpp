/*
 * Picks one of two steering ranges from the character's x at the moment of entry and reports it
 * through the character's own callback; a character whose callback is unset is skipped.
 */
#include "runner/obstacles/VerticalWallObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "runner/PlayerHandler.h"

void VerticalWallObstacle::OnTriggerEnter(Engine::Collider& other) {
    PlayerHandler* handler = other.GetComponent<PlayerHandler>();
    if (!handler || !handler->OnClampVerticalWell) return;
    // The test is strict: with the default 0.92, x 1.5 gets `_clampAnother` and x 0.92 itself gets
    // `_clampCenterPlayer`.
    const bool right = handler->GetTransform().Position().x > _clampPlayer.y;
    handler->OnClampVerticalWell(true, right ? _clampAnother : _clampCenterPlayer);
}

void VerticalWallObstacle::OnTriggerExit(Engine::Collider& other) {
    PlayerHandler* handler = other.GetComponent<PlayerHandler>();
    if (!handler || !handler->OnClampVerticalWell) return;
    handler->OnClampVerticalWell(false, Engine::Vector2(0.0f, 0.0f));
}

void VerticalWallObstacle::ApplyLevelFields(const Engine::SettingsJson& fields) {
    ReadLevelFields(fields, GetGameObject().Name(), [this](Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _clampPlayer);
        ENGINE_SETTINGS_FIELD(f, _clampCenterPlayer);
        ENGINE_SETTINGS_FIELD(f, _clampAnother);
    });
}
