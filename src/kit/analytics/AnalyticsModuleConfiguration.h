#pragma once
// The analytics module's start-up hook (before the first scene): binds the device
// record (created at once) and the heartbeat current values (on first use), and
// adds the module's installer. RegisterStartupHooks registers it with
// Engine::StartupHooks; the host calls that once, beside the kit core's
// registration. Each back-end brings a hook of its own (after the first scene
// has loaded) that adds its installer.
namespace OrvantSDK {

class AnalyticsModuleConfiguration {
public:
    static void Configure();
    static void RegisterStartupHooks();
};

}  // namespace OrvantSDK
