#pragma once
// The ad manager: starts the mediation services, keeps the lock reasons per ad
// type and the banner wish, decides whether an ad may show, routes show and
// hide requests to the per-type controllers and re-raises their events.
//
// - Interstitials and rewarded videos need the network, no lock, no
//   full-screen ad showing and a ready module; their show hides the banner
//   first (the wish stays).
// - The banner is re-evaluated at a banner show request, a Banner lock or
//   unlock, a successful banner load, and when a full-screen ad closes or
//   fails to open: it shows when wanted and available, else it is hidden.
// - Every show or hide callback is answered at most once.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "kit/ads/BannerController.h"
#include "kit/ads/IAdvertisingManager.h"
#include "kit/ads/IAdvertisingManagerSettings.h"
#include "kit/ads/InterstitialController.h"
#include "kit/ads/RewardedVideoController.h"
#include "kit/analytics/IAnalyticsAdsService.h"
#include "kit/core/IResolvable.h"
#include "kit/core/ServicesInitializer.h"

namespace OrvantSDK {

class AdvertisingManager : public ServicesInitializer, public IAdvertisingManager, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<IAdvertisingManager, IResolvable>;

    AdvertisingManager();

    AdEvent& OnAdRespond() override { return _onAdRespond; }
    AdEvent& OnAdTryShow() override { return _onAdTryShow; }
    AdEvent& OnAdOpened() override { return _onAdOpened; }
    AdEvent& OnAdClosed() override { return _onAdClosed; }
    AdEvent& OnAdClicked() override { return _onAdClicked; }
    AdEvent& OnAdsFullyWatch() override { return _onAdsFullyWatch; }
    Engine::Event<InitializationStatus>& OnInitialized() override {
        return ServicesInitializer::OnInitialized();
    }

    void Initialize() override;
    bool IsAdTypeAvailable(AdType adType, const std::string& placement) override;
    std::string GetPlacementForAdType(AdType adType) override;
    void TryShowAdByModule(AdType type, const std::string& adShowingPlacement,
                           AdActionCallback callback) override;
    void TryHideAdByModule(AdType type, AdActionCallback callback) override;
    void LockAd(AdType adType, const std::string& reason) override;
    void UnlockAd(AdType adType, const std::string& reason) override;
    void ValidateIntegration() override;
    using IAdvertisingManager::GetService;
    std::shared_ptr<IAdvertisingService> GetService(std::type_index serviceType) override;
    bool IsFullScreenAdShowing() const override;
    bool IsBannerShowing() const;
    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }
    void ResolveDependencies(IServiceLocator& serviceLocator) override { _serviceLocator = &serviceLocator; }

    // The lock reasons of an ad type (duplicates kept).
    const std::vector<std::string>& LockReasons(AdType adType) const;

protected:
    void AvailableServicesOnCollectionChanged() override;

private:
    bool IsInterstitialAvailable(const std::string& placement);
    bool IsRewardedVideoAvailable(const std::string& placement);
    bool IsBannerAvailable();
    bool IsLocked(AdType adType) const;
    void ShowAdByModule(AdType type, const std::string& placement, const AdActionCallback& callback);
    void UpdateBannerVisibility(const std::string& placement, const AdActionCallback& callback);
    void UpdateBannerVisibility();
    void OnAdServiceInitialized(IAdvertisingService& service, InitializationStatus status);
    IAdvertisingManagerSettings* ManagerSettings();
    template <class C>
    void SubscribeController(C& controller);
    static bool IsInternetReachable();
    static void LogError(const std::string& text);
    static void LogInfo(const std::string& text);

    AdEvent _onAdRespond, _onAdTryShow, _onAdOpened, _onAdClosed, _onAdClicked, _onAdsFullyWatch;
    std::shared_ptr<BannerController> _bannerController;
    std::shared_ptr<InterstitialController> _interstitialController;
    std::shared_ptr<RewardedVideoController> _rewardedVideoController;
    IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<IAdvertisingManagerSettings> _advertisingManagerSettings;
    std::vector<std::pair<std::type_index, std::shared_ptr<IAdvertisingService>>>
        _availableAdvertisingServices;
    bool _isNeedShowBanner = false;
    std::map<AdType, std::vector<std::string>> _lockAdReasons;
    std::shared_ptr<IAnalyticsAdsService> _analyticsAdsService;
    std::vector<std::pair<IAdvertisingService*, Engine::Subscription>> _serviceSubscriptions;
    Engine::Subscriptions _controllerSubscriptions;
};

}  // namespace OrvantSDK
