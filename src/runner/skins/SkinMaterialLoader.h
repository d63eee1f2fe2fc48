#pragma once
// The materials of a material step, loaded by address (SkinMaterialDescription
// files) once and kept: each lands in the slot of its address, whatever the
// order in which the loads complete. A load that fails is reported, and the
// set then counts as not loaded, so the next change tries again. Copies share
// one state, which outlives the step that holds it (loads complete later).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Material.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"

class SkinMaterialLoader {
public:
    using Materials = std::vector<std::shared_ptr<Engine::Material>>;
    using FailureLog = std::function<void(std::string_view)>;

    // Starts loading `addresses` unless they are loaded or a load runs; after a
    // failed load only when `retryFailed` (a new skin change tries again, the
    // step's own wait does not).
    void Load(const std::vector<std::string>& addresses, FailureLog onFailed, bool retryFailed = true);
    bool Loading() const { return _state->loadingInProgress; }
    bool Loaded() const { return _state->loaded; }
    const Materials& MaterialsLoaded() const { return _state->materialsLoaded; }

    // The task of a material step's Do: loads (when the preload has not), waits
    // for the materials and gives them to the renderer if it still exists (all
    // of them, or the first one only), then clears `running`.
    static Engine::Task<void> AssignWhenLoaded(SkinMaterialLoader loader, std::vector<std::string> addresses,
                                               Engine::Ref<Engine::SkinnedMeshRenderer> renderer, bool all,
                                               std::shared_ptr<bool> running, FailureLog onFailed);

private:
    struct State {
        Materials materialsLoaded;
        bool loadingInProgress = false;
        bool loaded = false;
        size_t loadedCounter = 0;
        size_t failed = 0;
        bool lastLoadFailed = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};
