/*
 * Requests the unload and ends a frame later, whether or not it has finished.
 */
#include "effects/UnLoadSceneAsync.h"

#include "engine/scene/SceneManager.h"

Engine::Routine UnLoadSceneAsync::Do() {
    Engine::SceneManager::UnloadSceneAsync(_scene);
    co_await Engine::NextFrame();
}
