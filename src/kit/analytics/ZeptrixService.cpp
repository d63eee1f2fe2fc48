/*
 * Forwards the kit's analytics calls to the Zeptrix client. ResolveDependencies must run before
 * Initialize, since it supplies the settings and the user id source that Initialize reads; without
 * them Initialize falls back to defaults instead of failing. The service keeps no client of its
 * own, so each method asks for the current instance. Events take one path: first to the client,
 * then to the event log.
 */
#include "kit/analytics/ZeptrixService.h"

#include "engine/vendor/AppsFlyer.h"
#include "kit/analytics/Zeptrix.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {

using ZeptrixSDK::Zeptrix;

void ZeptrixService::ResolveDependencies(IServiceLocator& serviceLocator) {
    AbstractAnalyticsService::ResolveDependencies(serviceLocator);
    _zeptrixSettings = serviceLocator.Resolve<ZeptrixSettings>();
    // Only the lookup is stored here; the id itself is asked for in Initialize, so it is the value
    // current at that moment.
    _getUserIdFunc = [] { return Engine::Vendor::AppsFlyer::GetAppsFlyerId(); };
}

void ZeptrixService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    LogInfo("Initialize Zeptrix");
    // The client is looked up on each use: the clients are forgotten between runs.
    auto& zeptrix = Zeptrix::Instance();
    // Server, logging and COPPA are set ahead of Init so that they are in place when the client
    // starts.
    zeptrix.SetServer(_zeptrixSettings ? _zeptrixSettings->PlatformServerName()
                                       : ZeptrixSettings::DefaultServerName);
    zeptrix.EnableLog(IsExternalSdkInfoLogEnabled());
    zeptrix.SetPrivacyRestrictionCoppa(false);
    zeptrix.Init(_zeptrixSettings ? _zeptrixSettings->PlatformApiKey().Value() : "",
                 _getUserIdFunc ? _getUserIdFunc() : "");
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void ZeptrixService::SendEvent(const std::string& eventName, const PropertyMap* properties) {
    Zeptrix::Instance().SendEvent(eventName, properties);
    // A null property map is passed on unchanged, both to the client and to the log.
    WriteEventLog(eventName, properties);
}

void ZeptrixService::SetAbProperties(const std::string& section, const PropertyMap* properties) {
    Zeptrix::Instance().SetAbProperties(section, properties);
}

void ZeptrixService::RemoveAbProperties() {
    Zeptrix::Instance().RemoveAbProperties();
}

void ZeptrixService::SetMinTimeBetweenSessionsMillis(int64_t value) {
    Zeptrix::Instance().SetMinTimeBetweenSessionsMillis(value);
}

}  // namespace OrvantSDK
