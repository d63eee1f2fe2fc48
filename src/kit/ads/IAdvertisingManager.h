#pragma once
// The one place that decides whether an ad may show and routes show and hide
// requests by ad type. Every callback gets one AdActionResultType.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Event.h"
#include "kit/ads/AdActionResultType.h"
#include "kit/ads/AdType.h"
#include "kit/ads/IAdActionParams.h"
#include "kit/ads/IAdvertisingService.h"
#include "kit/core/IInitializationResultNotifier.h"

namespace OrvantSDK {

class IAdvertisingManager : public IInitializationResultNotifier {
public:
    using AdEvent = Engine::Event<const IAdActionParams&>;

    virtual AdEvent& OnAdRespond() = 0;
    virtual AdEvent& OnAdTryShow() = 0;
    virtual AdEvent& OnAdOpened() = 0;
    virtual AdEvent& OnAdClosed() = 0;
    virtual AdEvent& OnAdClicked() = 0;
    virtual AdEvent& OnAdsFullyWatch() = 0;
    virtual void Initialize() = 0;
    virtual bool IsAdTypeAvailable(AdType adType, const std::string& placement) = 0;
    virtual std::string GetPlacementForAdType(AdType adType) = 0;
    virtual void TryShowAdByModule(AdType type, const std::string& adShowingPlacement,
                                   AdActionCallback callback) = 0;
    virtual void TryHideAdByModule(AdType type, AdActionCallback callback) = 0;
    virtual void LockAd(AdType adType, const std::string& reason) = 0;
    virtual void UnlockAd(AdType adType, const std::string& reason) = 0;
    virtual void ValidateIntegration() = 0;
    // The started mediation service of that class, or null.
    template <class T>
    std::shared_ptr<T> GetService() {
        return std::dynamic_pointer_cast<T>(GetService(std::type_index(typeid(T))));
    }
    virtual std::shared_ptr<IAdvertisingService> GetService(std::type_index serviceType) = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace OrvantSDK
