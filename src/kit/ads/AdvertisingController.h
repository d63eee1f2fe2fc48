/*
 * Links ad modules of one type to the ad manager. Initialize attaches the handlers while the
 * services are still starting; a service that reports Success joins advertisingServiceInfos, the
 * list that shows search from front to back. ShowFullScreen stores placement and callback, sets
 * the showing flag and hands over to a module. The module's opened or closed event returns through
 * the handlers, which clear the flag, inform analytics, re-raise the event and answer the stored
 * callback.
 */
#pragma once
// What the three per-type controllers share (T: the module base of the ad
// type). A controller listens to its type's module of every mediation, keeps
// the mediations that have started (in the order they reported Success), the
// placement and callback of the last request and the "showing" flag, logs and
// traces every ad event, tells the ad analytics service and re-raises the
// events for the ad manager.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/ads/AdTrace.h"
#include "kit/ads/AdvertisingServiceInfo.h"
#include "kit/ads/IAdvertisingService.h"
#include "kit/analytics/IAnalyticsAdsService.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

// T is the cast target that picks a module out of a service, so it must be polymorphic. Nothing
// here locks: requests and module events must not run at the same time.
template <class T>
class AdvertisingController {
public:
    using AdEvent = Engine::Event<const IAdActionParams&>;

    virtual ~AdvertisingController() = default;

    // Must run before the services start, because the Success report is what puts a mediation on
    // the list. Subscriptions are added to the existing ones, so a second call with the same
    // services would handle their module events twice.
    void Initialize(const std::vector<std::shared_ptr<IAdvertisingService>>& advertisingServices) {
        AnalyticsAdsService = ServiceLocator().template Resolve<IAnalyticsAdsService>();
        for (auto& service : advertisingServices) {
            auto module = ModuleOf(*service);
            if (!module) continue;
            // The handler is stored in the service's own event, so a shared_ptr captured there
            // would make the service keep itself alive.
            std::weak_ptr<IAdvertisingService> weak = service;
            _serviceSubscriptions.emplace_back(
                service.get(), service->OnServiceInitialized().Subscribe(
                                   [this, weak](IInitializable*, InitializationStatus status) {
                                       if (auto started = weak.lock())
                                           ServiceOnServiceInitialized(started, status);
                                   }));
            // Connected now, not at Success, so that module events raised while the service is
            // starting are handled too.
            Subscribe(*module);
        }
    }

    AdEvent& OnAdRespond() { return _onAdRespond; }
    AdEvent& OnAdRequested() { return _onAdRequested; }
    AdEvent& OnAdTryShow() { return _onAdTryShow; }
    AdEvent& OnAdOpened() { return _onAdOpened; }
    AdEvent& OnAdClosed() { return _onAdClosed; }
    AdEvent& OnAdClick() { return _onAdClick; }
    AdEvent& OnAdsFullyWatch() { return _onAdsFullyWatch; }

    bool IsShowing() const { return _isShowing; }
    // The placement of the current or last request ("Unknown" before any).
    const std::string& AdvertisingPlacement() const { return _advertisingPlacement; }
    // Records a placement without a show; the manager uses it so that later banner checks know
    // which placement was asked for.
    void SetAdvertisingPlacement(std::string placement) { _advertisingPlacement = std::move(placement); }
    const std::vector<AdvertisingServiceInfo<T>>& AdvertisingServiceInfos() const {
        return advertisingServiceInfos;
    }

    std::shared_ptr<IAnalyticsAdsService> AnalyticsAdsService;

protected:
    static IServiceLocator& ServiceLocator() { return Orvant::ServiceLocator(); }
    static void LogInfo(const std::string& text) {
        if (auto logger = Orvant::Logger()) logger->LogInfo(text);
    }
    // An empty message suppresses the code as well. Code 3 with the message "no fill" gives "Error
    // Code: 3; Error: no fill; ", ready to be appended to a log line.
    static std::string ErrorText(const IAdActionParams& p) {
        if (p.ErrorMessage().empty()) return "";
        return "Error Code: " + std::to_string(p.ErrorCode()) + "; Error: " + p.ErrorMessage() + "; ";
    }
    void SetIsShowing(bool showing) { _isShowing = showing; }
    // Does not clear the stored callback, so callers should pass one that tolerates repeated
    // calls, as the manager does with AnswerOnce.
    void Answer(AdActionResultType result) const {
        if (advertisingHideCallback) advertisingHideCallback(result);
    }

    // The first started mediation whose module is ready (isReady), telling each module asked that an
    // ad is needed for the placement.
    template <class IsReady>
    bool FindReadyAfterNeeded(AdvertisingServiceInfo<T>* availableService, const std::string& placement,
                              IsReady isReady) {
        // List order is priority. With A and B started in that order and just B ready, A is told,
        // then B, and B is chosen; with A ready, B is not told at all. The notice precedes the
        // test, so a module that is not ready still learns of the demand.
        for (auto& info : advertisingServiceInfos) {
            info.controlledElement->AdNeeded(placement);
            if (isReady(*info.controlledElement)) {
                if (availableService) *availableService = info;
                return true;
            }
        }
        return false;
    }
    // A full-screen show: NotAvailable at once while one shows, with no mediation started or nothing
    // ready; otherwise handed to the ready module, whose opened (Error) or closed event answers.
    template <class IsReady, class Show>
    void ShowFullScreen(const std::string& placement, const AdActionCallback& callback, IsReady isReady,
                        Show show) {
        AdvertisingServiceInfo<T> ready;
        // The search comes before the guard below, so modules hear of the need even when a running
        // ad will turn the request down.
        bool available = FindReadyAfterNeeded(&ready, placement, isReady);
        auto notAvailable = [&] {
            if (callback) callback(AdActionResultType::NotAvailable);
        };
        // Leaving before the two assignments protects the running show: its closed event must
        // still log its own placement and answer its own callback.
        if (_isShowing || advertisingServiceInfos.empty()) return notAvailable();
        _advertisingPlacement = placement;
        advertisingHideCallback = callback;
        if (!available) return notAvailable();
        // Set before the call because a module may raise opened with Error from inside show. That
        // handler clears the flag; setting it afterwards would leave it stuck at true.
        _isShowing = true;
        show(*ready.controlledElement, placement);
    }
    // Hiding a full-screen ad is not supported: logged, answered with Error; the showing flag stays.
    static void RefuseHide(const char* text, const AdActionCallback& callback) {
        if (auto logger = Orvant::Logger()) logger->LogError(text);
        if (callback) callback(AdActionResultType::Error);
    }

    // The opened event of a module.
    virtual void OnAdOpenedHandler(IAdActionParamsWriter& p) {
        LogInfo("On " + p.MediationName() + " AdOpened: AdType = " + ToString(p.AdType()) +
                "; Result = " + ToString(p.ActionResultType()) + "; Placement = " + _advertisingPlacement +
                "; " + ErrorText(p));
        AdTrace::AdEvent("opened", p);
        switch (p.ActionResultType()) {
            case AdActionResultType::NoInternet:
            case AdActionResultType::NotAvailable:
                if (AnalyticsAdsService) AnalyticsAdsService->SendAdShowFailed(p);
                break;
            case AdActionResultType::Success:
                if (AnalyticsAdsService) AnalyticsAdsService->SendAdShow(p);
                break;
            case AdActionResultType::Error:
                // The flag must drop before the event is raised: the manager answers a failed
                // full-screen opening with a banner check, which refuses the banner while the flag
                // is set.
                _isShowing = false;
                Answer(AdActionResultType::Error);
                if (AnalyticsAdsService) AnalyticsAdsService->SendAdShowFailed(p);
                break;
            default:
                break;
        }
        _onAdOpened.Invoke(p);
    }

    std::vector<AdvertisingServiceInfo<T>> advertisingServiceInfos;
    AdActionCallback advertisingHideCallback;

private:
    static std::shared_ptr<T> ModuleOf(IAdvertisingService& service) {
        for (auto& module : service.SupportedAdsModules())
            if (auto typed = std::dynamic_pointer_cast<T>(module)) return typed;
        return nullptr;
    }

    void ServiceOnServiceInitialized(const std::shared_ptr<IAdvertisingService>& service,
                                     InitializationStatus status) {
        // A result other than Success keeps the subscription, so a service that fails first and
        // succeeds later still gets in.
        if (status != InitializationStatus::Success) return;
        // Keeps a repeated Success from listing the mediation twice. The raw pointer is just a key
        // to compare.
        for (auto& [subscribed, subscription] : _serviceSubscriptions)
            if (subscribed == service.get()) subscription.Unsubscribe();
        if (auto module = ModuleOf(*service)) advertisingServiceInfos.push_back({service, module});
    }

    // The lambdas capture a bare this, so the controller must outlive these subscriptions. Opened
    // goes to a virtual handler and so reaches an override in a derived class.
    void Subscribe(T& module) {
        _moduleSubscriptions +=
            module.OnAdClick().Subscribe([this](IAdActionParamsWriter& p) { OnAdClick(p); });
        _moduleSubscriptions +=
            module.OnAdTryShow().Subscribe([this](IAdActionParamsWriter& p) { OnAdTryShowHandler(p); });
        _moduleSubscriptions +=
            module.OnAdOpened().Subscribe([this](IAdActionParamsWriter& p) { OnAdOpenedHandler(p); });
        _moduleSubscriptions +=
            module.OnAdClosed().Subscribe([this](IAdActionParamsWriter& p) { OnAdClosedHandler(p); });
        _moduleSubscriptions +=
            module.OnAdRequested().Subscribe([this](IAdActionParamsWriter& p) { OnAdRequestedHandler(p); });
        _moduleSubscriptions +=
            module.OnAdRespond().Subscribe([this](IAdActionParamsWriter& p) { OnAdRespondHandler(p); });
        _moduleSubscriptions +=
            module.OnAdFullyWatch().Subscribe([this](IAdActionParamsWriter& p) { OnAdFullyWatchHandler(p); });
        _moduleSubscriptions +=
            module.OnAdNeeded().Subscribe([this](IAdActionParamsWriter& p) { OnAdNeededHandler(p); });
        _moduleSubscriptions += module.OnImpressionDataReceive().Subscribe(
            [this](IAdActionParamsWriter& p) { OnImpressionDataHandler(p); });
    }

    void OnAdRequestedHandler(IAdActionParamsWriter& p) {
        LogInfo("On " + p.MediationName() + " AdRequested: AdType = " + ToString(p.AdType()));
        AdTrace::AdEvent("requested", p);
        if (AnalyticsAdsService) AnalyticsAdsService->SendAdRequested(p);
        _onAdRequested.Invoke(p);
    }
    void OnAdRespondHandler(IAdActionParamsWriter& p) {
        LogInfo("On " + p.MediationName() + " AdRespond: AdType = " + ToString(p.AdType()) +
                "; AdNetworkName = " + p.AdNetworkName() + "; Result = " + ToString(p.ActionResultType()) +
                "; " + ErrorText(p));
        AdTrace::AdEvent("respond", p);
        if (AnalyticsAdsService) {
            // Other results are logged, traced and re-raised, but analytics does not get them.
            if (p.ActionResultType() == AdActionResultType::Success) AnalyticsAdsService->SendAdLoaded(p);
            if (p.ActionResultType() == AdActionResultType::Error) AnalyticsAdsService->SendAdLoadFailed(p);
        }
        _onAdRespond.Invoke(p);
    }
    void OnAdTryShowHandler(IAdActionParamsWriter& p) {
        AdTrace::AdEvent("try show", p);
        if (AnalyticsAdsService) AnalyticsAdsService->SendAdTryShow(p);
        _onAdTryShow.Invoke(p);
    }
    void OnImpressionDataHandler(IAdActionParamsWriter& p) {
        LogInfo("On " + p.MediationName() + " ImpressionDataReceive: AdType = " + ToString(p.AdType()) +
                "; AdNetworkName = " + p.AdNetworkName() + "; AdFormatName = " + p.AdFormatName());
        AdTrace::AdEvent("impression data", p);
        if (AnalyticsAdsService) AnalyticsAdsService->SendAdImpressionReceived(p);
    }
    // Overload of the public accessor: without arguments the name returns the event, with
    // parameters it handles a module's click.
    void OnAdClick(IAdActionParamsWriter& p) {
        LogInfo("On " + p.MediationName() + " AdClick: AdType = " + ToString(p.AdType()) +
                "; AdNetworkName = " + p.AdNetworkName() + "; Placement = " + _advertisingPlacement);
        AdTrace::AdEvent("click", p);
        if (AnalyticsAdsService) AnalyticsAdsService->SendAdClicked(p);
        _onAdClick.Invoke(p);
    }
    void OnAdFullyWatchHandler(IAdActionParamsWriter& p) {
        LogInfo("On " + p.MediationName() + " Ads Fully Watched: AdType = " + ToString(p.AdType()) +
                "; AdNetworkName = " + p.AdNetworkName() + "; Placement = " + _advertisingPlacement);
        AdTrace::AdEvent("fully watched", p);
        if (AnalyticsAdsService) AnalyticsAdsService->SendAdFullyWatched(p);
        _onAdsFullyWatch.Invoke(p);
    }
    void OnAdNeededHandler(IAdActionParamsWriter& p) {
        AdTrace::AdEvent("needed", p);
        if (AnalyticsAdsService) AnalyticsAdsService->SendAdNeeded(p);
    }
    void OnAdClosedHandler(IAdActionParamsWriter& p) {
        LogInfo("On " + p.MediationName() + " AdClosed: AdType = " + ToString(p.AdType()) +
                "; AdNetworkName = " + p.AdNetworkName() + "; Result = " + ToString(p.ActionResultType()) +
                "; Placement = " + _advertisingPlacement + "; " + ErrorText(p));
        AdTrace::AdEvent("closed", p);
        // The flag falls first so that the manager, told by the event, can bring the banner back.
        // The callback comes last, so the caller's code runs after that and finds the controller
        // free for another show.
        _isShowing = false;
        if (AnalyticsAdsService) AnalyticsAdsService->SendAdClosed(p);
        _onAdClosed.Invoke(p);
        // The callback is kept: a later answer is the caller's guard's business.
        Answer(p.ActionResultType());
    }

    AdEvent _onAdRespond, _onAdRequested, _onAdTryShow, _onAdOpened, _onAdClosed, _onAdClick,
        _onAdsFullyWatch;
    std::string _advertisingPlacement = "Unknown";
    bool _isShowing = false;
    std::vector<std::pair<IAdvertisingService*, Engine::Subscription>> _serviceSubscriptions;
    Engine::Subscriptions _moduleSubscriptions;
};

}  // namespace OrvantSDK
