/*
 * Drives the bound analytics back-ends as one group through the base class ServicesInitializer.
 * ResolveDependencies has to run first, since it supplies the locator that Initialize asks for
 * back-ends and the services that the two callbacks use. The base does the starting and calls back
 * here when its list of available services changes, and again before and after initialization. The
 * services used in Initialize and the callbacks are tested for null first, so one that is not
 * bound is skipped.
 */
#include "kit/analytics/AnalyticsManager.h"

#include "kit/core/IInitObserver.h"
#include "kit/core/ILogger.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {

void AnalyticsManager::ResolveDependencies(IServiceLocator& serviceLocator) {
    _serviceLocator = &serviceLocator;
    _analyticsManagerSettings = serviceLocator.Resolve<IAnalyticsManagerSettings>();
    _analyticsAdsService = serviceLocator.Resolve<IAnalyticsAdsService>();
    _analyticsUserService = serviceLocator.Resolve<IAnalyticsUserService>();
    _analyticsGameService = serviceLocator.Resolve<IAnalyticsGameService>();
    SetLogger(serviceLocator.Resolve<ILogger>());
}

void AnalyticsManager::Initialize() {
    // Stays empty when there is no locator; the base is then started with an empty list.
    std::vector<std::shared_ptr<IInitializable>> services;
    if (_serviceLocator) {
        auto observer = _serviceLocator->Resolve<IInitObserver>();
        for (auto& analytics : _serviceLocator->ResolveMany<IAnalytics>()) {
            if (!analytics) continue;
            // Subscribing comes before the start below, because a back-end may answer from inside
            // its own Initialize and that answer would be missed.
            if (observer)
                observer->SubscribeToInitializer(analytics, ModuleType::Analytics, analytics->ServiceName());
            services.push_back(analytics);
        }
    }
    bool isTrackingEnabled = _analyticsManagerSettings && _analyticsManagerSettings->IsTrackingEnabled();
    ServicesInitializer::Initialize(services, isTrackingEnabled);
}

std::shared_ptr<IAnalytics> AnalyticsManager::GetService(std::type_index type) {
    // The match is on the exact class: asking by a base class does not find a back-end derived
    // from it.
    auto it = _availableAnalyticServices.find(type);
    return it == _availableAnalyticServices.end() ? nullptr : it->second;
}

void AnalyticsManager::AvailableServicesOnCollectionChanged() {
    ServicesInitializer::AvailableServicesOnCollectionChanged();
    // Kept in step with the base's list: a back-end that failed after a success leaves it.
    _availableAnalyticServices.clear();
    for (auto& service : AvailableServices())
        if (auto analytics = std::dynamic_pointer_cast<IAnalytics>(service)) {
            // typeid looks at the object behind the reference, so the key is its concrete class.
            // Of two services of one class, the later replaces the earlier.
            const IAnalytics& object = *analytics;
            _availableAnalyticServices[std::type_index(typeid(object))] = analytics;
        }
}

void AnalyticsManager::BeforeInitializationCallback(InitializationStatus status) {
    ServicesInitializer::BeforeInitializationCallback(status);
    if (_analyticsUserService) _analyticsUserService->SendUserInfo();
}

void AnalyticsManager::AfterInitializationCallback(InitializationStatus status) {
    ServicesInitializer::AfterInitializationCallback(status);
    if (_analyticsGameService) _analyticsGameService->StartHeartbeatsCollecting();
}

}  // namespace OrvantSDK
