#pragma once
// Named callbacks run on every physics step until they return true,
// stoppable by name. Each updater lives on a host object of the current scene
// and ends with that scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Jolvek::Utils {

// Calls its callback on every physics step.
class StepHook : public Engine::Behaviour {
public:
    std::function<void()> OnUpdate;
    void FixedUpdate() override {
        if (OnUpdate) OnUpdate();
    }
};

class FunctionFixedUpdater {
public:
    static std::shared_ptr<FunctionFixedUpdater> Create(std::function<bool()> updateFunc,
                                                        std::string functionName = "", bool active = true,
                                                        bool stopAllWithSameName = false);
    // An action that never ends the updater by itself.
    static std::shared_ptr<FunctionFixedUpdater> Create(std::function<void()> updateFunc);

    void Pause() { active = false; }
    void Resume() { active = true; }
    void DestroySelf();
    const std::string& Name() const { return functionName; }
    bool IsActive() const { return active; }

    static void DestroyUpdater(const std::shared_ptr<FunctionFixedUpdater>& updater);
    static void StopUpdaterWithName(const std::string& name);
    static void StopAllUpdatersWithName(const std::string& name);
    static int Count();

private:
    FunctionFixedUpdater(Engine::GameObject* host, std::function<bool()> fn, std::string name, bool isActive);
    static void InitIfNeeded();
    void Step();

    Engine::Ref<Engine::GameObject> hostObject;
    std::string functionName;
    bool active;
    std::function<bool()> updateFunc;

    static inline std::vector<std::shared_ptr<FunctionFixedUpdater>> updaterList;
    static inline Engine::Ref<Engine::GameObject> initObject;
};

}  // namespace Jolvek::Utils
