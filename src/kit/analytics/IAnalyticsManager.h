#pragma once
// Starts every bound analytics back-end and reports when all have answered.
#include <memory>
#include <typeindex>

#include "kit/analytics/IAnalytics.h"
#include "kit/analytics/IAnalyticsAdsService.h"
#include "kit/analytics/IAnalyticsGameService.h"
#include "kit/analytics/IAnalyticsUserService.h"

namespace OrvantSDK {

class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    virtual bool IsInitialized() const = 0;
    // Null when ads analytics is not bound.
    virtual std::shared_ptr<IAnalyticsAdsService> AnalyticsAdsService() = 0;
    virtual std::shared_ptr<IAnalyticsGameService> AnalyticsGameService() = 0;
    virtual std::shared_ptr<IAnalyticsUserService> AnalyticsUserService() = 0;
    virtual void Initialize() = 0;
    // The started back-end of that run-time type, or null.
    virtual std::shared_ptr<IAnalytics> GetService(std::type_index type) = 0;
    template <class T>
    std::shared_ptr<T> GetService() {
        return std::dynamic_pointer_cast<T>(GetService(std::type_index(typeid(T))));
    }
};

}  // namespace OrvantSDK
