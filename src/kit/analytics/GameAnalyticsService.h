#pragma once
// The GameAnalytics back-end (priority the highest). It only starts the client:
// a copy of the SDK's object template "GameAnalytics" under the analytics parent
// object, the client's information-log switch from the external-SDK log switch,
// its start, and its own subscriptions to the impression data of the mediations
// switched on (IronSource, then AppLovin MAX); then Success. Without the template
// it logs "GameAnalytics doesn't exist" and reports Failed. It receives no kit
// events: SendEvent only logs "GameAnalytics event sending not supported".
#include <climits>
#include <memory>

#include "kit/analytics/AbstractAnalyticsService.h"
#include "kit/core/AdvertisingSettings.h"

namespace OrvantSDK {

class GameAnalyticsService : public AbstractAnalyticsService {
public:
    using ServiceBases = ServiceBaseList<AbstractAnalyticsService>;
    static constexpr const char* ServiceNameText = "GameAnalytics";

    std::string ServiceName() const override { return ServiceNameText; }
    int Priority() const override { return INT_MAX; }
    void ResolveDependencies(IServiceLocator& serviceLocator) override;
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(const std::string& eventName, const PropertyMap* properties = nullptr) override;

private:
    std::shared_ptr<AdvertisingSettings> _advertisingSettings;
};

}  // namespace OrvantSDK
