#pragma once
// The Facebook back-end (priority the highest). It only starts the Facebook SDK:
// when the SDK calls back, it sets limited data use ("LDU", country 0, state 0)
// and advertiser tracking and advertiser-id collection to the tracking flag it
// was started with; then, when the SDK is initialised, activates the app and
// reports Success, else logs "Facebook SDK is not initialized" and reports
// Failed. It receives no kit events: SendEvent only logs "Facebook Analytics
// event sending not supported".
#include <climits>
#include <memory>

#include "kit/analytics/AbstractAnalyticsService.h"

namespace OrvantSDK {

class FacebookAnalyticsService : public AbstractAnalyticsService {
public:
    using ServiceBases = ServiceBaseList<AbstractAnalyticsService>;
    static constexpr const char* ServiceNameText = "Facebook";

    std::string ServiceName() const override { return ServiceNameText; }
    int Priority() const override { return INT_MAX; }
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(const std::string& eventName, const PropertyMap* properties = nullptr) override;

private:
    void OnInitComplete(bool isTrackingEnabled);

    // Ends the SDK's callback with the service.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace OrvantSDK
