#pragma once
// The AppLovin MAX mediation's start-up hook: adds AppLovinInstaller.
namespace OrvantSDK {

class AppLovinAdvertisingConfiguration {
public:
    static void Configure();
};

}  // namespace OrvantSDK
