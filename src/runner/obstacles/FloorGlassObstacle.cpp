/*
 * Reports the character to the pane and opens the floor under one that is too heavy.
 */
#include "runner/obstacles/FloorGlassObstacle.h"

#include "runner/PlayerHandler.h"

void FloorGlassObstacle::Impact(int weight, PlayerHandler& player) {
    SetContactResult(ContactResult::Passed);
    if (Glass* pane = _glass.Get()) {
        pane->weightPlayer = weight;
        pane->player = &player.GetTransform();
    }
    // With the default limit 19 passes and 20 breaks; Broken then replaces the Passed set above.
    if (weight >= _maxWeight) {
        if (Engine::Collider* floor = _colliderFloor.Get()) floor->SetEnabled(false);
        SetContactResult(ContactResult::Broken);
    }
    SetIsDeath(false);
}

void FloorGlassObstacle::Deactivation() {
    if (Glass* pane = _glass.Get()) pane->player = nullptr;
}
