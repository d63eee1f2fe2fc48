#pragma once
// The Zeptrix back-end (priority 0): the publisher's own analytics service. Its
// start takes the client (ZeptrixSDK::Zeptrix::Instance), sets the server name
// of the settings, the client's logging from the external-SDK log switch and
// COPPA off, and initialises it with the api key and the user id: the AppsFlyer
// SDK's AppsFlyer id (also when the AppsFlyer back-end is off); then Success,
// whatever the client made of the key. Events go to the client as they stand.
#include <functional>
#include <memory>
#include <string>

#include "kit/analytics/AbstractAnalyticsService.h"
#include "kit/analytics/ZeptrixConstants.h"
#include "kit/core/ZeptrixSettings.h"

namespace OrvantSDK {

class ZeptrixService : public AbstractAnalyticsService {
public:
    using ServiceBases = ServiceBaseList<AbstractAnalyticsService>;

    std::string ServiceName() const override { return ZeptrixConstants::ServiceName; }
    int Priority() const override { return 0; }
    void ResolveDependencies(IServiceLocator& serviceLocator) override;
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(const std::string& eventName, const PropertyMap* properties = nullptr) override;

    // Forwarded to the client; nothing in the game calls them.
    void SetAbProperties(const std::string& section, const PropertyMap* properties);
    void RemoveAbProperties();
    void SetMinTimeBetweenSessionsMillis(int64_t value);

private:
    std::shared_ptr<ZeptrixSettings> _zeptrixSettings;
    std::function<std::string()> _getUserIdFunc;
};

}  // namespace OrvantSDK
