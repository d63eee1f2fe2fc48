/*
 * Wraps a configure function in a hook that traces its moment and then runs it, and registers the
 * debug configuration for the moment before the first scene.
 */
#include "kit/core/KitStartupHooks.h"

#include <string>

#include "engine/core/Trace.h"
#include "kit/core/DebugConfiguration.h"

namespace OrvantSDK {

void RegisterStartupHooks() {
    RegisterStartupHook(Engine::StartupMoment::BeforeFirstScene, "DebugConfiguration",
                        &DebugConfiguration::Configure);
}

void RegisterStartupHook(Engine::StartupMoment moment, const char* name, void (*configure)()) {
    // The hook runs later, so it captures its own copy of the name and does not depend on the
    // caller's character buffer.
    std::string hookName = name;
    Engine::StartupHooks::Register(moment, hookName, [hookName, moment, configure] {
        const char* when = moment == Engine::StartupMoment::BeforeFirstScene ? "before first scene"
                                                                             : "after first scene loaded";
        Engine::Trace::Write("startup", {{"event", "hook"}, {"name", hookName}, {"moment", when}});
        configure();
    });
}

}  // namespace OrvantSDK
