/*
 * Arbitrates between ad requests and keeps the banner in step with full-screen ads. Initialize
 * connects the controllers and then starts the mediation services. A show request is traced,
 * wrapped to answer once, tested against network, locks and running full-screen ads, and routed to
 * its controller; the controller's events come back through SubscribeController, which rechecks
 * the banner where needed and passes them on. The banner wish, the placement kept in its
 * controller and the lock lists outlast a hidden banner, so a recheck can restore it without a new
 * request.
 */
#include "kit/ads/AdvertisingManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "kit/ads/AdTrace.h"
#include "kit/core/IInitObserver.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

namespace {
// LockReasons returns a reference, so a type without a list needs an empty one that outlives the
// call.
const std::vector<std::string> NO_REASONS;
}

AdvertisingManager::AdvertisingManager() {
    _lockAdReasons[AdType::Banner];
    _lockAdReasons[AdType::Interstitial];
    _lockAdReasons[AdType::RewardedVideo];
}

bool AdvertisingManager::IsInternetReachable() {
    return Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

void AdvertisingManager::LogError(const std::string& text) {
    if (auto logger = Orvant::Logger()) logger->LogError(text);
}
void AdvertisingManager::LogInfo(const std::string& text) {
    if (auto logger = Orvant::Logger()) logger->LogInfo(text);
}

// Looked up on first use and then kept; a null result is looked up again next time. Null means no
// locator or no settings, which Initialize treats as tracking disabled. The member keeps
// ownership.
IAdvertisingManagerSettings* AdvertisingManager::ManagerSettings() {
    if (!_advertisingManagerSettings && _serviceLocator)
        _advertisingManagerSettings = _serviceLocator->Resolve<IAdvertisingManagerSettings>();
    return _advertisingManagerSettings.get();
}

// The base controller clears its showing flag before it raises a failed opening or a close, so the
// banner check here sees the full-screen ad as gone. The check precedes the re-raise, so
// subscribers run after the banner has been updated.
template <class C>
void AdvertisingManager::SubscribeController(C& controller) {
    _controllerSubscriptions += controller.OnAdRespond().Subscribe([this](const IAdActionParams& p) {
        if (p.AdType() == AdType::Banner && p.ActionResultType() == AdActionResultType::Success)
            UpdateBannerVisibility();
        _onAdRespond.Invoke(p);
    });
    _controllerSubscriptions +=
        controller.OnAdTryShow().Subscribe([this](const IAdActionParams& p) { _onAdTryShow.Invoke(p); });
    _controllerSubscriptions += controller.OnAdOpened().Subscribe([this](const IAdActionParams& p) {
        // A full-screen ad that failed to open brings a wanted banner back, as its close would.
        if (p.AdType() != AdType::Banner && p.ActionResultType() == AdActionResultType::Error)
            UpdateBannerVisibility();
        _onAdOpened.Invoke(p);
    });
    _controllerSubscriptions += controller.OnAdClosed().Subscribe([this](const IAdActionParams& p) {
        if (p.AdType() == AdType::RewardedVideo || p.AdType() == AdType::Interstitial)
            UpdateBannerVisibility();
        _onAdClosed.Invoke(p);
    });
    _controllerSubscriptions +=
        controller.OnAdClick().Subscribe([this](const IAdActionParams& p) { _onAdClicked.Invoke(p); });
    _controllerSubscriptions += controller.OnAdsFullyWatch().Subscribe(
        [this](const IAdActionParams& p) { _onAdsFullyWatch.Invoke(p); });
}

// Listeners are connected before anything starts: controllers and manager subscribe first and
// ServicesInitializer::Initialize runs last, so a service that finishes at once is still noticed.
// Subscriptions accumulate, so this is a one-time call.
void AdvertisingManager::Initialize() {
    _availableAdvertisingServices.clear();
    std::vector<std::shared_ptr<IAdvertisingService>> services;
    if (_serviceLocator)
        for (auto& service : _serviceLocator->ResolveMany<IAdvertisingService>())
            if (service && service->IsSupportedByCurrentPlatform()) services.push_back(service);

    // Without an injected locator the controllers come from Orvant's own, but the service list
    // above stays empty.
    auto& locator =
        _serviceLocator ? *_serviceLocator : static_cast<IServiceLocator&>(Orvant::ServiceLocator());
    _analyticsAdsService = locator.Resolve<IAnalyticsAdsService>();
    if ((_interstitialController = locator.Resolve<InterstitialController>())) {
        SubscribeController(*_interstitialController);
        _interstitialController->Initialize(services);
    }
    if ((_rewardedVideoController = locator.Resolve<RewardedVideoController>())) {
        SubscribeController(*_rewardedVideoController);
        _rewardedVideoController->Initialize(services);
    }
    if ((_bannerController = locator.Resolve<BannerController>())) {
        SubscribeController(*_bannerController);
        _bannerController->Initialize(services);
    }

    auto observer = Orvant::ServiceLocator().Resolve<IInitObserver>();
    for (auto& service : services) {
        LogInfo("AdvertisingManager: " + service->ServiceName() + " Initialization");
        if (_analyticsAdsService)
            _analyticsAdsService->SendMediationInit(service->ServiceName(), service->ServiceVersion());
        std::weak_ptr<IAdvertisingService> weak = service;
        _serviceSubscriptions.emplace_back(service.get(),
                                           service->OnServiceInitialized().Subscribe(
                                               [this, weak](IInitializable*, InitializationStatus status) {
                                                   if (auto started = weak.lock())
                                                       OnAdServiceInitialized(*started, status);
                                               }));
        if (observer)
            observer->SubscribeToInitializer(service, ModuleType::Advertising, service->ServiceName());
    }

    std::vector<std::shared_ptr<IInitializable>> initializables(services.begin(), services.end());
    auto* settings = ManagerSettings();
    ServicesInitializer::Initialize(initializables, settings && settings->IsTrackingEnabled());
}

// Success ends the subscription, while Failed keeps it. A service that fails and later succeeds is
// therefore reported to analytics both ways.
void AdvertisingManager::OnAdServiceInitialized(IAdvertisingService& service, InitializationStatus status) {
    if (status == InitializationStatus::Success)
        for (auto& [subscribed, subscription] : _serviceSubscriptions)
            if (subscribed == &service) subscription.Unsubscribe();
    if (!_analyticsAdsService) return;
    if (status == InitializationStatus::Success)
        _analyticsAdsService->SendMediationInitSuccess(service.ServiceName());
    if (status == InitializationStatus::Failed)
        _analyticsAdsService->SendMediationInitFail(service.ServiceName());
}

void AdvertisingManager::AvailableServicesOnCollectionChanged() {
    ServicesInitializer::AvailableServicesOnCollectionChanged();
    // The started services, under their classes, in the order they started.
    std::vector<std::pair<std::type_index, std::shared_ptr<IAdvertisingService>>> available;
    // Rebuilt in full on each change, keyed by the object's actual class, and the first one
    // started wins. If A1, B1 and A2 have started and A1 and A2 share a class, the list holds A1
    // and B1.
    for (auto& service : AvailableServices()) {
        auto advertising = std::dynamic_pointer_cast<IAdvertisingService>(service);
        if (!advertising) continue;
        std::type_index type(typeid(*advertising));
        bool known =
            std::any_of(available.begin(), available.end(), [&](auto& e) { return e.first == type; });
        if (!known) available.emplace_back(type, advertising);
    }
    _availableAdvertisingServices = std::move(available);
}

bool AdvertisingManager::IsLocked(AdType adType) const {
    return !LockReasons(adType).empty();
}

const std::vector<std::string>& AdvertisingManager::LockReasons(AdType adType) const {
    auto it = _lockAdReasons.find(adType);
    return it == _lockAdReasons.end() ? NO_REASONS : it->second;
}

bool AdvertisingManager::IsFullScreenAdShowing() const {
    return (_interstitialController && _interstitialController->IsShowing()) ||
           (_rewardedVideoController && _rewardedVideoController->IsShowing());
}

bool AdvertisingManager::IsBannerShowing() const {
    return _bannerController && _bannerController->IsShowing();
}

bool AdvertisingManager::IsInterstitialAvailable(const std::string& placement) {
    // The manager's own tests come first, so the controller is not asked while a full-screen ad
    // shows or a lock holds. The null argument asks for a yes or no without receiving the module.
    if (IsFullScreenAdShowing() || IsLocked(AdType::Interstitial) || !_interstitialController) return false;
    return _interstitialController->IsInterstitialAvailable(nullptr, placement);
}

bool AdvertisingManager::IsRewardedVideoAvailable(const std::string& placement) {
    if (IsFullScreenAdShowing() || IsLocked(AdType::RewardedVideo) || !_rewardedVideoController) return false;
    return _rewardedVideoController->IsRewardedVideoAvailable(nullptr, placement);
}

bool AdvertisingManager::IsBannerAvailable() {
    if (IsFullScreenAdShowing() || IsLocked(AdType::Banner) || !_bannerController) return false;
    return _bannerController->IsBannerAvailable(nullptr);
}

bool AdvertisingManager::IsAdTypeAvailable(AdType adType, const std::string& placement) {
    switch (adType) {
        case AdType::Interstitial:
            return IsInternetReachable() && IsInterstitialAvailable(placement);
        case AdType::RewardedVideo:
            return IsInternetReachable() && IsRewardedVideoAvailable(placement);
        case AdType::Banner:
            // There is no network test here, so a recheck while offline does not by itself hide a
            // banner that is ready.
            return IsBannerAvailable();
        default:
            LogError(ToString(adType) + " is not implemented!");
            return false;
    }
}

// An empty string means an unsupported type or no controller; a controller that has had no request
// yet gives "Unknown".
std::string AdvertisingManager::GetPlacementForAdType(AdType adType) {
    switch (adType) {
        case AdType::Interstitial:
            return _interstitialController ? _interstitialController->AdvertisingPlacement() : "";
        case AdType::RewardedVideo:
            return _rewardedVideoController ? _rewardedVideoController->AdvertisingPlacement() : "";
        case AdType::Banner:
            return _bannerController ? _bannerController->AdvertisingPlacement() : "";
        default:
            LogError(ToString(adType) + " is not implemented!");
            return "";
    }
}

void AdvertisingManager::TryShowAdByModule(AdType type, const std::string& adShowingPlacement,
                                           AdActionCallback callback) {
    AdTrace::Request("show", type, adShowingPlacement);
    // A banner request can reach this callback from both ShowAdByModule calls and from the
    // refusals below; the wrapper lets just the first answer through.
    auto answer = AdTrace::AnswerOnce("show", type, adShowingPlacement, std::move(callback));
    // A banner request records the wish even when no banner can show now.
    if (type == AdType::Banner) ShowAdByModule(type, adShowingPlacement, answer);
    // An offline banner request is refused here, yet its wish is already stored, so a later
    // successful banner load can show it without another request.
    if (!IsInternetReachable()) return answer(AdActionResultType::NoInternet);
    if (!IsAdTypeAvailable(type, adShowingPlacement)) return answer(AdActionResultType::NotAvailable);
    ShowAdByModule(type, adShowingPlacement, answer);
}

void AdvertisingManager::ShowAdByModule(AdType type, const std::string& placement,
                                        const AdActionCallback& callback) {
    switch (type) {
        case AdType::RewardedVideo:
            // Goes straight to the controller and leaves _isNeedShowBanner alone, unlike
            // TryHideAdByModule, which clears it. That difference lets the banner return after the
            // ad.
            if (_bannerController) _bannerController->HideBanner(nullptr);
            if (_rewardedVideoController) _rewardedVideoController->ShowVideo(placement, callback);
            // A show that was not handed to a module gives the banner back at once.
            if (!IsFullScreenAdShowing()) UpdateBannerVisibility();
            break;
        case AdType::Interstitial:
            if (_bannerController) _bannerController->HideBanner(nullptr);
            if (_interstitialController) _interstitialController->ShowInterstitial(placement, callback);
            if (!IsFullScreenAdShowing()) UpdateBannerVisibility();
            break;
        case AdType::Banner:
            // Wish and placement are stored before the check, so they hold even if the banner
            // cannot show now. Asked for "menu" while an interstitial is up, the banner stays
            // hidden and the request is refused; when the interstitial closes, the overload
            // without arguments reads "menu" back from the controller and tries again.
            _isNeedShowBanner = true;
            if (_bannerController) _bannerController->SetAdvertisingPlacement(placement);
            UpdateBannerVisibility(placement, callback);
            break;
        default:
            LogError(ToString(type) + " is not implemented!");
            break;
    }
}

void AdvertisingManager::TryHideAdByModule(AdType type, AdActionCallback callback) {
    AdTrace::Request("hide", type, "");
    auto answer = AdTrace::AnswerOnce("hide", type, "", std::move(callback));
    switch (type) {
        case AdType::Banner:
            // With the wish still set, the next banner load or full-screen close would show the
            // banner again.
            _isNeedShowBanner = false;
            if (_bannerController) _bannerController->HideBanner(answer);
            break;
        case AdType::Interstitial:
            if (_interstitialController) _interstitialController->HideInterstitial(answer);
            break;
        case AdType::RewardedVideo:
            if (_rewardedVideoController) _rewardedVideoController->HideRewardedVideo(answer);
            break;
        default:
            LogError(ToString(type) + " is not implemented!");
            break;
    }
}

void AdvertisingManager::UpdateBannerVisibility(const std::string& placement,
                                                const AdActionCallback& callback) {
    if (!_bannerController) return;
    // The callback is passed on with a show, not with a hide. A caller that has one must answer
    // the refused case itself, as TryShowAdByModule does. ShowBanner is called whenever the test
    // passes, even if a banner is already up.
    if (_isNeedShowBanner && IsAdTypeAvailable(AdType::Banner, placement))
        _bannerController->ShowBanner(placement, callback);
    else
        _bannerController->HideBanner(nullptr);
}

// For checks prompted by an event or a lock, where nobody waits for an answer; the controller
// supplies the last placement.
void AdvertisingManager::UpdateBannerVisibility() {
    if (_bannerController) UpdateBannerVisibility(_bannerController->AdvertisingPlacement(), nullptr);
}

// Reasons are counted, not merged: after two locks with "shop", one unlock with "shop" leaves an
// entry and the type stays locked. Locking a full-screen type blocks the next show but does not
// close an ad already up.
void AdvertisingManager::LockAd(AdType adType, const std::string& reason) {
    if (!IsSingleAdType(adType)) return LogError(ToString(adType) + " is not implemented!");
    _lockAdReasons[adType].push_back(reason);
    // The new lock makes the banner unavailable, so this hides it, while the wish is kept for the
    // unlock.
    if (adType == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::UnlockAd(AdType adType, const std::string& reason) {
    if (!IsSingleAdType(adType)) return LogError(ToString(adType) + " is not implemented!");
    auto& reasons = _lockAdReasons[adType];
    // Removes one match; a reason that is not in the list changes nothing.
    auto it = std::find(reasons.begin(), reasons.end(), reason);
    if (it != reasons.end()) reasons.erase(it);
    if (adType == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::ValidateIntegration() {
    if (_availableAdvertisingServices.empty()) {
        LogError("Empty list of available advertising services!");
        return;
    }
    for (auto& [type, service] : _availableAdvertisingServices) {
        LogInfo("Start validating integration for " + service->ServiceName());
        service->ValidateIntegration();
    }
}

// Compares exact classes, so asking with the type of a base class or interface returns null, as
// does asking for a service that has not started.
std::shared_ptr<IAdvertisingService> AdvertisingManager::GetService(std::type_index serviceType) {
    for (auto& [type, service] : _availableAdvertisingServices)
        if (type == serviceType) return service;
    return nullptr;
}

}  // namespace OrvantSDK
