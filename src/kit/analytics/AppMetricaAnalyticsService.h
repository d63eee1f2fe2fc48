#pragma once
// The AppMetrica back-end (priority the lowest: it starts first). Its start makes
// a copy of the SDK's object template "AppMetrica" under the analytics parent
// object, sets the client's Logs flag from the external-SDK log switch, activates
// it with the api key and reports Success. Without that template (or without the
// client on it) it logs "AppMetrica doesn't exist" and reports Failed, so the
// analytics start-up goes on without it.
//
// Every event goes to the reporting instance with the caller's map unchanged (as
// JSON text; none when absent) and is flushed at once (SendEventsBuffer). A blank
// name sends nothing.
#include <climits>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/vendor/AppMetrica.h"
#include "kit/analytics/AbstractAnalyticsService.h"
#include "kit/analytics/AppMetricaConstants.h"
#include "kit/core/AppMetricaSettings.h"

namespace OrvantSDK {

class AppMetricaAnalyticsService : public AbstractAnalyticsService {
public:
    using ServiceBases = ServiceBaseList<AbstractAnalyticsService>;

    std::string ServiceName() const override { return AppMetricaConstants::ServiceName; }
    int Priority() const override { return INT_MIN; }
    void ResolveDependencies(IServiceLocator& serviceLocator) override;
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(const std::string& eventName, const PropertyMap* properties = nullptr) override;

    // The client component kept after the start (null before, or once its object is gone).
    Engine::Vendor::AppMetrica* Client() const { return _client.Get(); }

private:
    std::shared_ptr<AppMetricaSettings> _appMetricaSettings;
    Engine::Ref<Engine::Vendor::AppMetrica> _client;
};

}  // namespace OrvantSDK
