#pragma once
// Registers the kit core's start-up hooks with Engine::StartupHooks (the host
// calls this once, before it runs the hooks). Each further kit module has a
// registration function of its own.
namespace OrvantSDK {

void RegisterStartupHooks();

// Registers a module's hook for the moment after the first scene's objects exist: it writes its
// "startup" trace line and calls `configure`.
void RegisterAfterFirstSceneHook(const char* name, void (*configure)());

}  // namespace OrvantSDK
