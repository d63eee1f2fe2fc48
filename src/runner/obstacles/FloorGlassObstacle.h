#pragma once
// A glass floor: each impact tells the pane (`_glass`) the character's weight
// and transform; a weight of `_maxWeight` or more switches the floor collider
// (`_colliderFloor`) off, so the character falls through (result broken). It
// never kills. Leaving tells the pane the character is gone. A segment may set
// `_maxWeight`.
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/Glass.h"
#include "runner/obstacles/Obstacle.h"

class FloorGlassObstacle : public Obstacle {
public:
    Engine::Ref<Glass> _glass;
    Engine::Ref<Engine::Collider> _colliderFloor;
    int _maxWeight = 20;

    void Impact(int weight, PlayerHandler& player) override;
    void Deactivation() override;

protected:
    void DeclareLevelFields(Engine::SettingsFields& f) override { ENGINE_SETTINGS_FIELD(f, _maxWeight); }
};
