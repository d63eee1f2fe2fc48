#pragma once
// The privacy module's start-up hook (after the first scene's objects exist,
// before their first frame): adds PrivacyPolicyModuleInstaller.
// RegisterStartupHooks registers it and AdMobConfiguration's hook with
// Engine::StartupHooks and registers the popup's template
// (PrivacyPolicyTemplate); the host calls it once, beside the kit core's.
namespace OrvantSDK {

class PrivacyPolicyModuleConfiguration {
public:
    static void Configure();
    static void RegisterStartupHooks();
};

}  // namespace OrvantSDK
