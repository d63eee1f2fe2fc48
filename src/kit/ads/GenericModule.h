#pragma once
// A module of one ad type (Base: its module base) bound to its mediation
// service T, resolved from the locator; its service name is the service's.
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
        AdvertisingService = serviceLocator.Resolve<T>();
    }
    std::string ServiceName() const override {
        return AdvertisingService ? AdvertisingService->ServiceName() : "";
    }

protected:
    std::shared_ptr<T> AdvertisingService;
};

template <class T>
using GenericBannerModule = GenericModule<BannerModuleImplementor, T>;
template <class T>
using GenericInterstitialModule = GenericModule<InterstitialModuleImplementor, T>;
template <class T>
using GenericRewardedVideoModule = GenericModule<RewardedVideoModuleImplementor, T>;

}  // namespace OrvantSDK
