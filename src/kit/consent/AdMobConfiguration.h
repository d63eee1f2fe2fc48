#pragma once
// The consent platform's start-up hook: binds IConsentManager to a lazy
// AdMobConsentManager when the privacy settings switch the consent form on.
namespace OrvantSDK {

class AdMobConfiguration {
public:
    static void Configure();
};

}  // namespace OrvantSDK
