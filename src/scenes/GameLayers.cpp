/*
 * Registers the game's six layers with the engine, giving each number the name that the header
 * declares for it.
 */
#include "scenes/GameLayers.h"

#include "engine/scene/LayerMask.h"

namespace Jolvo::Scenes {

void GameLayers::Define() {
    Engine::LayerMask::Define(ROAD, ROAD_NAME);
    Engine::LayerMask::Define(PLAYER, PLAYER_NAME);
    Engine::LayerMask::Define(ENEMY, ENEMY_NAME);
    Engine::LayerMask::Define(RAGDOLL, RAGDOLL_NAME);
    Engine::LayerMask::Define(GLASS, GLASS_NAME);
    Engine::LayerMask::Define(GUEST_UI, GUEST_UI_NAME);
}

}  // namespace Jolvo::Scenes
