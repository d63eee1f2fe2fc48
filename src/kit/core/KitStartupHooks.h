#pragma once
// Registers the kit core's start-up hooks with Engine::StartupHooks (the host
// calls this once, before it runs the hooks). Each further kit module has a
// registration function of its own.
#include "engine/scene/StartupHooks.h"

namespace OrvantSDK {

void RegisterStartupHooks();

// Registers one kit hook: at its moment it writes its "startup" trace line (event "hook", the
// name, the moment) and runs `configure`.
void RegisterStartupHook(Engine::StartupMoment moment, const char* name, void (*configure)());

}  // namespace OrvantSDK
