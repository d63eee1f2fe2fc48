#pragma once
// Install order of the service installers (lower first); Instant installs when added.
namespace OrvantSDK {

enum class InstallerPriority {
    Instant = 0,
    ModulesInitializer = 1,
    Module = 2,
    Service = 3,
    AnalyticsService = 4,
    AdvertisingService = 5,
    Default = 6
};

}  // namespace OrvantSDK
