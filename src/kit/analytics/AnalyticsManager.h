#pragma once
// Starts every bound analytics back-end (ascending priority, ties in binding
// order) and reports when all of them have answered. The back-ends that
// reported Success are kept by their run-time type. Just before it reports
// itself initialised it sends the device record; right after, it starts the
// heartbeats.
#include <map>
#include <memory>
#include <typeindex>

#include "kit/analytics/IAnalyticsManager.h"
#include "kit/analytics/IAnalyticsManagerSettings.h"
#include "kit/core/IResolvable.h"
#include "kit/core/ServicesInitializer.h"

namespace OrvantSDK {

class AnalyticsManager : public ServicesInitializer, public IAnalyticsManager, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<IAnalyticsManager, IResolvable>;

    void ResolveDependencies(IServiceLocator& serviceLocator) override;

    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }
    std::shared_ptr<IAnalyticsAdsService> AnalyticsAdsService() override { return _analyticsAdsService; }
    std::shared_ptr<IAnalyticsGameService> AnalyticsGameService() override { return _analyticsGameService; }
    std::shared_ptr<IAnalyticsUserService> AnalyticsUserService() override { return _analyticsUserService; }
    void Initialize() override;
    using IAnalyticsManager::GetService;
    std::shared_ptr<IAnalytics> GetService(std::type_index type) override;

protected:
    void BeforeInitializationCallback(InitializationStatus status) override;
    void AfterInitializationCallback(InitializationStatus status) override;
    void AvailableServicesOnCollectionChanged() override;

private:
    std::map<std::type_index, std::shared_ptr<IAnalytics>> _availableAnalyticServices;
    std::shared_ptr<IAnalyticsManagerSettings> _analyticsManagerSettings;
    IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<IAnalyticsAdsService> _analyticsAdsService;
    std::shared_ptr<IAnalyticsGameService> _analyticsGameService;
    std::shared_ptr<IAnalyticsUserService> _analyticsUserService;
};

}  // namespace OrvantSDK
