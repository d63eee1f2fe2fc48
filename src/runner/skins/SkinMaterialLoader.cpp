/*
 * Load sends one asynchronous request per address, and the completion that arrives last decides
 * whether the set as a whole is loaded. AssignWhenLoaded starts such a load if needed, checks it
 * once per frame and then hands the result to the renderer.
 */
#include "runner/skins/SkinMaterialLoader.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Wait.h"
#include "runner/skins/SkinMaterialDescription.h"

void SkinMaterialLoader::Load(const std::vector<std::string>& addresses, FailureLog onFailed,
                              bool retryFailed) {
    auto state = _state;
    if (state->loaded || state->loadingInProgress || addresses.empty()) return;
    if (state->lastLoadFailed && !retryFailed) return;
    // Slots and counters are reset before the first request, since a callback writes to them as
    // soon as it runs.
    state->materialsLoaded.assign(addresses.size(), nullptr);
    state->loadedCounter = 0;
    state->failed = 0;
    state->loadingInProgress = true;
    for (size_t slot = 0; slot < addresses.size(); ++slot) {
        auto handle = Engine::Assets::LoadAssetAsync<SkinMaterialDescription>(addresses[slot]);
        // The callback holds the state and the count by value, because the loader and the caller's
        // address list may be gone when it runs.
        handle.OnCompleted([state, slot, count = addresses.size(),
                            onFailed](Engine::AssetHandle<SkinMaterialDescription> done) {
            if (const SkinMaterialDescription* description = done.Result()) {
                state->materialsLoaded[slot] = description->Make();
            } else {
                ++state->failed;
                if (onFailed) onFailed(fmt::format("the material '{}' could not be loaded", done.Address()));
            }
            done.Release();
            // Failures count as completions too: with three addresses and one failure, the third
            // completion finds failed at 1 and empties the list.
            if (++state->loadedCounter < count) return;
            state->loadingInProgress = false;
            state->loaded = state->failed == 0;
            state->lastLoadFailed = !state->loaded;
            if (!state->loaded) state->materialsLoaded.clear();
        });
    }
}

Engine::Task<void> SkinMaterialLoader::AssignWhenLoaded(SkinMaterialLoader loader,
                                                        std::vector<std::string> addresses,
                                                        Engine::Ref<Engine::SkinnedMeshRenderer> renderer,
                                                        bool all, std::shared_ptr<bool> running,
                                                        FailureLog onFailed) {
    loader.Load(addresses, onFailed, false);  // a no-op when the preload ran
    while (loader.Loading()) co_await Engine::NextFrame();
    // The renderer may have gone during the wait; front() has an element because Load refuses an
    // empty address list.
    if (loader.Loaded() && renderer) {
        if (all)
            renderer->SetMaterials(loader.MaterialsLoaded());
        else
            renderer->SetMaterial(loader.MaterialsLoaded().front());
    }
    *running = false;
}
