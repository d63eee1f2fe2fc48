#pragma once
// The ad layer's start-up hooks (after the first scene's objects exist, before
// their first frame), each adding one installer to the kit's locator: the
// advertising module, the AppLovin MAX mediation and the Facebook audience
// network adapter. RegisterStartupHooks registers the three with
// Engine::StartupHooks; the host calls it once, beside the kit core's.
namespace OrvantSDK {

class AdvertisingModuleConfiguration {
public:
    static void Configure();
    static void RegisterStartupHooks();
};

}  // namespace OrvantSDK
