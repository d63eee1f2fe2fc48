#pragma once
// The builders of the game's scenes, registered by build index and name.
namespace Engine {
class Scene;
}

namespace Jolvo::Scenes {

// Build index 0, "Loading": the first scene, with the kit's persistent object "Orvant".
constexpr int LOADING_BUILD_INDEX = 0;
constexpr const char* LOADING_SCENE_NAME = "Loading";

// Registers every scene builder (the host calls it before loading scene 0).
void RegisterAll();
void BuildLoading(Engine::Scene& scene);

}  // namespace Jolvo::Scenes
