#pragma once
// The AppsFlyer back-end (priority -1): attribution and ad revenue.
//
// PreInitialize (its installer calls it when it installs the service): the SDK's
// and the ad-revenue connector's debug flags from the external-SDK log switch,
// the SDK's start-up with the Android dev key and the iOS app id (no callback
// object yet), and TCF data collection when Google's consent form is in use.
// Initialize: creates the conversion listener "AppsFlyerListener" under the
// analytics parent object, binds it in the locator and asks the SDK for the
// conversion callbacks on it (the SDK was started without a callback object, so
// conversion data would otherwise never reach the listener); hands the SDK the
// consent data of a non-GDPR user unless a consent manager holds a consent the
// player may change; starts the SDK and the connector; reports Success.
//
// Events go to the SDK with their values as invariant texts ("1.5"); a blank
// name sends nothing.
#include <memory>

#include "engine/scene/Ref.h"
#include "kit/analytics/AbstractAnalyticsService.h"
#include "kit/analytics/AppsFlyerConstants.h"
#include "kit/analytics/AppsFlyerListener.h"
#include "kit/core/AppsFlyerSettings.h"
#include "kit/core/PrivacyPolicySettings.h"

namespace OrvantSDK {

class AppsFlyerAnalyticsService : public AbstractAnalyticsService {
public:
    using ServiceBases = ServiceBaseList<AbstractAnalyticsService>;
    static constexpr const char* ListenerObjectName = "AppsFlyerListener";

    std::string ServiceName() const override { return AppsFlyerConstants::ServiceName; }
    int Priority() const override { return -1; }
    void ResolveDependencies(IServiceLocator& serviceLocator) override;
    void PreInitialize();
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(const std::string& eventName, const PropertyMap* properties = nullptr) override;

    // The conversion listener; null before the start and once its object is gone.
    AppsFlyerListener* Listener() const { return _appsFlyerListener.Get(); }

private:
    std::shared_ptr<AppsFlyerSettings> _appsFlyerSettings;
    std::shared_ptr<PrivacyPolicySettings> _privacyPolicySettings;
    Engine::Ref<AppsFlyerListener> _appsFlyerListener;
};

}  // namespace OrvantSDK
