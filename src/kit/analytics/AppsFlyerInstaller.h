#pragma once
// Installs the AppsFlyer back-end when its switch is on, and pre-initialises its
// SDK right away. Once it has started: one ad receiver for the enabled types of
// banner, interstitial and rewarded video, the level-milestone receiver, and its
// conversion listener (read from the locator) as a conversion source.
#include "kit/analytics/AbstractAnalyticsInstaller.h"
#include "kit/analytics/AnalyticsBackendConfiguration.h"
#include "kit/analytics/AppsFlyerAnalyticsAds.h"
#include "kit/analytics/AppsFlyerAnalyticsGame.h"
#include "kit/analytics/AppsFlyerAnalyticsService.h"
#include "kit/core/AppsFlyerSettings.h"

namespace OrvantSDK {

class AppsFlyerInstaller : public AbstractAnalyticsInstaller<AppsFlyerSettings, AppsFlyerAnalyticsService> {
    using Base = AbstractAnalyticsInstaller<AppsFlyerSettings, AppsFlyerAnalyticsService>;

protected:
    using Base::InstallAnalyticsAds;
    bool IsEnabled() override { return AnalyticsSettings()->IsAppsFlyerEnabled(); }
    void Install() override {
        Base::Install();
        if (auto service = Service()) service->PreInitialize();
    }
    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        auto receiver = std::make_shared<AppsFlyerAnalyticsAds>(&ads, Service());
        for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
            InstallAnalyticsAds(receiver, type);
    }
    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(std::make_shared<AppsFlyerAnalyticsGame>(&game, Service()));
    }
    void InstallAnalyticsUser(IAnalyticsUserService& user) override {
        if (auto listener = ServiceLocator()->Resolve<AppsFlyerListener>())
            user.RegisterConversionSource(listener);
    }
};

using AppsFlyerAnalyticsConfiguration = AnalyticsBackendConfiguration<AppsFlyerInstaller>;

}  // namespace OrvantSDK
