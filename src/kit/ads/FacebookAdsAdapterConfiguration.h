#pragma once
// The Facebook audience network adapter's start-up hook: adds FacebookAdsAdapterInstaller.
namespace OrvantSDK {

class FacebookAdsAdapterConfiguration {
public:
    static void Configure();
};

}  // namespace OrvantSDK
