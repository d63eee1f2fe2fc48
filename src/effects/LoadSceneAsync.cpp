/*
 * Holds the step until the load operation reports completion; without an operation it logs and
 * ends at once.
 */
#include "effects/LoadSceneAsync.h"

#include <functional>

#include "engine/core/Log.h"

Engine::Routine LoadSceneAsync::Do() {
    _asyncOperation = Engine::SceneManager::LoadSceneAsync(_scene, Engine::LoadSceneMode::Additive);
    // The local copy keeps the operation alive for the wait even if _asyncOperation is reassigned.
    auto operation = _asyncOperation;
    if (!operation) {
        Engine::Log::Errorf("LoadSceneAsync: no scene {}", _scene);
        co_return;
    }
    std::function<bool()> done = [operation] { return operation->IsDone(); };
    co_await Engine::WaitUntil(done);
}
