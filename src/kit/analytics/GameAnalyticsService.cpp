/*
 * Brings up the GameAnalytics client in one synchronous pass: the status is reported before
 * Initialize returns, with no callback to wait for. ResolveDependencies has to run first for the
 * impression subscriptions to be made, since it fetches the advertising settings they depend on.
 */
#include "kit/analytics/GameAnalyticsService.h"

#include "engine/vendor/GameAnalytics.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {

using Engine::Vendor::GameAnalytics;

void GameAnalyticsService::ResolveDependencies(IServiceLocator& serviceLocator) {
    AbstractAnalyticsService::ResolveDependencies(serviceLocator);
    _advertisingSettings = serviceLocator.Resolve<AdvertisingSettings>();
}

void GameAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    LogInfo("Initialize GameAnalytics");
    if (!InstantiateUnderParent(GameAnalytics::TemplateAddress)) {
        LogError("GameAnalytics doesn't exist");
        InvokeOnServiceInitialized(InitializationStatus::Failed);
        return;
    }
    // The log switch is set before the client starts, so it already holds during start-up.
    GameAnalytics::SetInfoLogBuild(IsExternalSdkInfoLogEnabled());
    GameAnalytics::Initialize();
    // Without advertising settings no impressions are subscribed, yet the start still counts as
    // Success.
    if (_advertisingSettings) {
        if (_advertisingSettings->IsIronSourceEnabled()) GameAnalytics::SubscribeIronSourceImpressions();
        if (_advertisingSettings->IsAppLovinEnabled()) GameAnalytics::SubscribeMaxImpressions();
    }
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void GameAnalyticsService::SendEvent(const std::string&, const PropertyMap*) {
    LogError("GameAnalytics event sending not supported");
}

}  // namespace OrvantSDK
