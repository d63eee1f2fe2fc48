#pragma once
// The arena scenes (build index 3 "MiniGameFightPalm", 4
// "MiniGameFightPalmV2"), loaded by the gym's battle card in place of the
// gym: the arena duel on the boss finish's stage, the duel panel with the
// scene's control, the win screen (league board, then the boss-win panel in
// its arena form), the lose screen (league board, then the continue control),
// the panel switcher and the event hub. Both screens lead back to the game scene.
namespace Engine {
class Scene;
}

namespace Jolvo::Scenes {

constexpr int ARENA_BUILD_INDEX = 3;
constexpr const char* ARENA_SCENE_NAME = "MiniGameFightPalm";
constexpr const char* ARENA_SCENE_SETTINGS = "Scenes/MiniGameFightPalm";
constexpr int ARENA_V2_BUILD_INDEX = 4;
constexpr const char* ARENA_V2_SCENE_NAME = "MiniGameFightPalmV2";
constexpr const char* ARENA_V2_SCENE_SETTINGS = "Scenes/MiniGameFightPalmV2";

void BuildArena(Engine::Scene& scene);
void BuildArenaV2(Engine::Scene& scene);

}  // namespace Jolvo::Scenes
