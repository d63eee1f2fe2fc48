#pragma once
// Registers the kit core's start-up hooks with Engine::StartupHooks (the host
// calls this once, before it runs the hooks). Each further kit module has a
// registration function of its own.
namespace OrvantSDK {

void RegisterStartupHooks();

}  // namespace OrvantSDK
