#include "scenes/Scenes.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "kit/core/Orvant.h"

namespace Jolvo::Scenes {

void BuildLoading(Engine::Scene& scene) {
    auto* orvant = Engine::GameObject::Create("Orvant", &scene);
    orvant->AddComponent<OrvantSDK::Orvant>();
}

void RegisterAll() {
    Engine::SceneManager::Register(LOADING_BUILD_INDEX, LOADING_SCENE_NAME, BuildLoading);
}

}  // namespace Jolvo::Scenes
