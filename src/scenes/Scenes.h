#pragma once
// The builders of the game's scenes, registered by build index and name, and
// the object templates they and the level loader use.
namespace Engine {
class Scene;
}

namespace Jolvo::Scenes {

// Build index 0, "Loading": the first scene, with the kit's persistent object
// "Orvant" and the start-up loader of the game scene.
constexpr int LOADING_BUILD_INDEX = 0;
constexpr const char* LOADING_SCENE_NAME = "Loading";
// Build index 1, "Game": the runner's scene, reloaded for every level.
constexpr int GAME_BUILD_INDEX = 1;
constexpr const char* GAME_SCENE_NAME = "Game";

// Template addresses.
constexpr const char* PLAYER_TEMPLATE = "Player/PlayerCharacter";
constexpr const char* LEVEL_AUTO_GENERATE_TEMPLATE = "Levels/LevelAutoGenerate";
// The level generator's settings asset (its segments become templates too).
constexpr const char* LEVEL_SEGMENTS_CONFIG = "Settings/LevelSegmentsConfig";
// The values the game scene's builder sets on its managers.
constexpr const char* GAME_SCENE_SETTINGS = "Scenes/Game";
constexpr const char* LOADING_SCENE_SETTINGS = "Scenes/Loading";

// Registers every scene builder and object template (the host calls it before loading scene 0).
void RegisterAll();
void RegisterTemplates();
void BuildLoading(Engine::Scene& scene);
void BuildGame(Engine::Scene& scene);

// Forgets the game's process-wide state (saved-value cache, level manager),
// so a new run in the same process starts from the store (the host calls it).
void ResetStatics();

}  // namespace Jolvo::Scenes
