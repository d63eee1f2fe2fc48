#pragma once
// A module of one ad type (Base: its module base) bound to its mediation
// service T, resolved from the locator; its service name is the service's.
// The service owns its modules, so a module holds its service weakly.
// The service owns its modules, so a module holds its service weakly.
#include <memory>
#include <string>

#include "kit/ads/BannerModuleImplementor.h"
#include "kit/ads/InterstitialModuleImplementor.h"
#include "kit/ads/RewardedVideoModuleImplementor.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {

template <class Base, class T>
class GenericModule : public Base {
public:
    void ResolveDependencies(IServiceLocator& serviceLocator) override {
        Base::ResolveDependencies(serviceLocator);
        _advertisingService = serviceLocator.Resolve<T>();
    }
    std::string ServiceName() const override {
        auto service = AdvertisingService();
        return service ? service->ServiceName() : "";
    }

protected:
    // Null once the service is gone.
    std::shared_ptr<T> AdvertisingService() const { return _advertisingService.lock(); }

private:
    std::weak_ptr<T> _advertisingService;
};

template <class T>
using GenericBannerModule = GenericModule<BannerModuleImplementor, T>;
template <class T>
using GenericInterstitialModule = GenericModule<InterstitialModuleImplementor, T>;
template <class T>
using GenericRewardedVideoModule = GenericModule<RewardedVideoModuleImplementor, T>;

}  // namespace OrvantSDK
