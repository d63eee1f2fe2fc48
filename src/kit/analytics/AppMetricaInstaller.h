#pragma once
// Installs the AppMetrica back-end when its switch is on. Once it has started:
// the mediation receiver, a counting ad receiver per enabled type of banner,
// interstitial and rewarded video, and the level receiver.
#include "kit/analytics/AbstractAnalyticsInstaller.h"
#include "kit/analytics/AnalyticsBackendConfiguration.h"
#include "kit/analytics/AppMetricaAnalyticsAdMediations.h"
#include "kit/analytics/AppMetricaAnalyticsBannerAds.h"
#include "kit/analytics/AppMetricaAnalyticsGame.h"
#include "kit/analytics/AppMetricaAnalyticsInterAds.h"
#include "kit/analytics/AppMetricaAnalyticsRewardedAds.h"
#include "kit/analytics/AppMetricaAnalyticsService.h"
#include "kit/core/AppMetricaSettings.h"

namespace OrvantSDK {

class AppMetricaInstaller
    : public AbstractAnalyticsInstaller<AppMetricaSettings, AppMetricaAnalyticsService> {
    using Base = AbstractAnalyticsInstaller<AppMetricaSettings, AppMetricaAnalyticsService>;

protected:
    using Base::InstallAnalyticsAds;
    bool IsEnabled() override { return AnalyticsSettings()->IsAppMetricaEnabled(); }
    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        InstallCountingAds<AppMetricaAnalyticsAdMediations, AppMetricaAnalyticsBannerAds,
                           AppMetricaAnalyticsInterAds, AppMetricaAnalyticsRewardedAds>(ads);
    }
    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(std::make_shared<AppMetricaAnalyticsGame>(&game, Service()));
    }
};

using AppMetricaAnalyticsConfiguration = AnalyticsBackendConfiguration<AppMetricaInstaller>;

}  // namespace OrvantSDK
