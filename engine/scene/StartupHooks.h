#pragma once
// Start-up hooks that modules register and the host runs at two moments:
// before the first scene is loaded, and after the first scene's objects have
// been created and before their first frame. Within a moment, hooks run in
// registration order.
#include <functional>
#include <string>

namespace Engine {

enum class StartupMoment { BeforeFirstScene = 0, AfterFirstSceneLoaded = 1 };

class StartupHooks {
public:
    static void Register(StartupMoment moment, std::string name, std::function<void()> hook);
    // Runs every hook of the moment once; a failing hook is logged and the rest still run.
    static void Run(StartupMoment moment);
    static void Clear();
    static int Count(StartupMoment moment);
};

}  // namespace Engine
