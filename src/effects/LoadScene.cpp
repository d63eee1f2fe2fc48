/*
 * Requests the scene and drops the returned operation, so the step ends regardless of loading
 * progress.
 */
#include "effects/LoadScene.h"

#include "engine/scene/SceneManager.h"

Engine::Routine LoadScene::Do() {
    Engine::SceneManager::LoadSceneAsync(_scene, Engine::LoadSceneMode::Single);
    co_await Engine::NextFrame();
}
