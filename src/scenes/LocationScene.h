#pragma once
// The gym scene (build index 2, "Location"), loaded on top of the game scene.
// So far it holds the gym's manager with the guests' layout (the location
// starts its simulation on its first frame), the energy pool, the gym player,
// the arena zone with its battle card, the rating zone with its league board,
// the water machine, the fridge, and the zones and machines (priced and
// restored once the location's plan exists).
#include <vector>

#include "duels/BattleInfoScene.h"
#include "scenes/LocationSceneSettings.h"

namespace Engine {
class Scene;
}

namespace Jolvo::Scenes {

constexpr int LOCATION_BUILD_INDEX = 2;
constexpr const char* LOCATION_SCENE_NAME = "Location";
constexpr const char* LOCATION_SCENE_SETTINGS = "Scenes/Location";
constexpr const char* GUEST_TEMPLATE = "Gym/Guest";
constexpr const char* DOLLAR_PACK_TEMPLATE = "Gym/DollarPack";

void BuildLocation(Engine::Scene& scene);
// The gym's object templates (the guest, the money pack).
void RegisterLocationTemplates();
// The card's battles from the settings: an entry whose scene is not an arena
// scene (3 or 4) is logged and left out; a negative cost counts as 0.
std::vector<BattleInfoScene> BattleList(const LocationSceneSettings& values);

}  // namespace Jolvo::Scenes
