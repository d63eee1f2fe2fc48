#pragma once
// Installs the Zeptrix back-end when its switch is on. Once it has started: the
// mediation receiver and a counting ad receiver per enabled type of banner,
// interstitial and rewarded video; the level and screen receiver and the
// heartbeat listener; the user receiver and the conversion receiver.
#include "kit/analytics/AbstractAnalyticsInstaller.h"
#include "kit/analytics/AnalyticsBackendConfiguration.h"
#include "kit/analytics/ZeptrixAdMediations.h"
#include "kit/analytics/ZeptrixBannerAds.h"
#include "kit/analytics/ZeptrixConversion.h"
#include "kit/analytics/ZeptrixGame.h"
#include "kit/analytics/ZeptrixHeartbeats.h"
#include "kit/analytics/ZeptrixInterAds.h"
#include "kit/analytics/ZeptrixRewardedAds.h"
#include "kit/analytics/ZeptrixService.h"
#include "kit/analytics/ZeptrixUser.h"
#include "kit/core/ZeptrixSettings.h"

namespace OrvantSDK {

class ZeptrixInstaller : public AbstractAnalyticsInstaller<ZeptrixSettings, ZeptrixService> {
    using Base = AbstractAnalyticsInstaller<ZeptrixSettings, ZeptrixService>;

protected:
    using Base::InstallAnalyticsAds;
    bool IsEnabled() override { return AnalyticsSettings()->IsZeptrixEnabled(); }
    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        InstallCountingAds<ZeptrixAdMediations, ZeptrixBannerAds, ZeptrixInterAds, ZeptrixRewardedAds>(ads);
    }
    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(std::make_shared<ZeptrixGame>(&game, Service()));
        game.AddAnalyticsHeartbeat(std::make_shared<ZeptrixHeartbeats>(Service()));
    }
    void InstallAnalyticsUser(IAnalyticsUserService& user) override {
        user.AddAnalyticsUser(std::make_shared<ZeptrixUser>(Service()));
        user.AddAnalyticsConversion(std::make_shared<ZeptrixConversion>(Service()));
    }
};

using ZeptrixConfiguration = AnalyticsBackendConfiguration<ZeptrixInstaller>;

}  // namespace OrvantSDK
