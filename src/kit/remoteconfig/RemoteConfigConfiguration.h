#pragma once
// The start-up hook of remote configuration (before the first scene): the
// service starts as soon as the Firebase back-end reports its dependencies
// ready. RegisterStartupHooks registers it with Engine::StartupHooks; the host
// calls that once, beside the other kit modules' registrations.
namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig {

class RemoteConfigConfiguration {
public:
    static void Configure();
    static void RegisterStartupHooks();
};

}  // namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig
