#include "kit/core/KitStartupHooks.h"

#include "engine/core/Trace.h"
#include "engine/scene/StartupHooks.h"
#include "kit/core/DebugConfiguration.h"

namespace OrvantSDK {

void RegisterStartupHooks() {
    Engine::StartupHooks::Register(Engine::StartupMoment::BeforeFirstScene, "DebugConfiguration", [] {
        Engine::Trace::Write(
            "startup", {{"event", "hook"}, {"name", "DebugConfiguration"}, {"moment", "before first scene"}});
        DebugConfiguration::Configure();
    });
}

void RegisterAfterFirstSceneHook(const char* name, void (*configure)()) {
    Engine::StartupHooks::Register(Engine::StartupMoment::AfterFirstSceneLoaded, name, [name, configure] {
        Engine::Trace::Write("startup",
                             {{"event", "hook"}, {"name", name}, {"moment", "after first scene loaded"}});
        configure();
    });
}

}  // namespace OrvantSDK
