#pragma once
// Installs the Firebase back-end when its switch is on. Once it has started: one
// ad receiver for banners, interstitials and rewarded videos (registered whatever
// ad types are enabled) and the level-milestone receiver.
#include "kit/analytics/AbstractAnalyticsInstaller.h"
#include "kit/analytics/AnalyticsBackendConfiguration.h"
#include "kit/analytics/FirebaseAnalyticsAds.h"
#include "kit/analytics/FirebaseAnalyticsGame.h"
#include "kit/analytics/FirebaseAnalyticsService.h"
#include "kit/core/FirebaseSettings.h"

namespace OrvantSDK {

class FirebaseInstaller : public AbstractAnalyticsInstaller<FirebaseSettings, FirebaseAnalyticsService> {
protected:
    bool IsEnabled() override { return AnalyticsSettings()->IsFirebaseEnabled(); }
    void InstallAnalyticsAds(IAnalyticsAdsService& ads) override {
        auto receiver = std::make_shared<FirebaseAnalyticsAds>(&ads, Service());
        for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
            ads.AddAnalyticsAds(receiver, type);
    }
    void InstallAnalyticsGame(IAnalyticsGameService& game) override {
        game.AddAnalyticsGame(std::make_shared<FirebaseAnalyticsGame>(&game, Service()));
    }
};

using FirebaseAnalyticsConfiguration = AnalyticsBackendConfiguration<FirebaseInstaller>;

}  // namespace OrvantSDK
