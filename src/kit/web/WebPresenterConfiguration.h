#pragma once
// The web presenter module's start-up hook: after the first scene's objects
// exist, it adds WebPresenterModuleInstaller to the kit's service locator.
namespace OrvantSDK {

class WebPresenterConfiguration {
public:
    static void Configure();
    // Registers the hook with Engine::StartupHooks (the host calls it beside the core's).
    static void RegisterStartupHooks();
};

}  // namespace OrvantSDK
