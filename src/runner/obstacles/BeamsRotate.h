#pragma once
// The obstacle of a rotating beam: a character lighter than `_breakMin`
// switches the beam's obstacle collider off for good (it passes); otherwise
// nothing.
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/Obstacle.h"

class BeamsRotate : public Obstacle {
public:
    void SetBreakMin(float value) { _breakMin = value; }
    void SetColliderObstacle(Engine::Collider* collider) { _colliderObstacle = collider; }
    void Impact(int weight, PlayerHandler& player) override;

protected:
    void DeclareLevelFields(Engine::SettingsFields& f) override { ENGINE_SETTINGS_FIELD(f, _breakMin); }

private:
    float _breakMin = 0.0f;
    Engine::Ref<Engine::Collider> _colliderObstacle;
};
