/*
 * Routes banner shows and hides to one mediation at a time and answers their callbacks. A show
 * that finds a ready banner keeps its callback until the opened event arrives, while the other
 * outcomes are answered on the spot. A show records the showing flag together with the service
 * entry it used, so that a later hide goes to that same module.
 */
#include "kit/ads/BannerController.h"

namespace OrvantSDK {

bool BannerController::IsBannerAvailable(ServiceInfo* availableService) {
    for (auto& info : advertisingServiceInfos) {
        // List order decides: the first entry with a banner ready wins and the rest are not asked.
        if (info.controlledElement->IsBannerAvailable()) {
            if (availableService) *availableService = info;
            return true;
        }
    }
    return false;
}

void BannerController::ShowBanner(const std::string& adShowingPlacement, AdActionCallback callback) {
    if (!adShowingPlacement.empty()) SetAdvertisingPlacement(adShowingPlacement);
    ShowBanner(std::move(callback));
}

void BannerController::ShowBanner(AdActionCallback callback) {
    advertisingHideCallback = callback;
    if (IsShowing()) {
        if (callback) callback(AdActionResultType::Success);
        return;
    }
    ServiceInfo ready;
    if (!advertisingServiceInfos.empty() && IsBannerAvailable(&ready)) {
        // The flag and the entry are set before the module is called, so an opened event raised
        // from inside that call already finds them in place.
        SetIsShowing(true);
        activeBannerServiceInfo = ready;
        ready.controlledElement->ShowBanner(AdvertisingPlacement());
        return;
    }
    if (callback) callback(AdActionResultType::NotAvailable);
}

void BannerController::HideBanner(AdActionCallback callback) {
    if (!IsShowing()) {
        if (callback) callback(AdActionResultType::Success);
        return;
    }
    if (activeBannerServiceInfo) {
        SetIsShowing(false);
        // The entry is taken out and the field emptied first, so no active banner is recorded
        // while the module hides.
        auto active = std::move(*activeBannerServiceInfo);
        activeBannerServiceInfo.reset();
        active.controlledElement->HideBanner();
        if (callback) callback(AdActionResultType::Success);
        return;
    }
    if (callback) callback(AdActionResultType::Error);
    LogInfo("No active banner showing");
}

void BannerController::OnAdOpenedHandler(IAdActionParamsWriter& p) {
    // A banner's callback is answered once, by its opened event (an Error too, which the common
    // handler would answer as well).
    auto callback = std::move(advertisingHideCallback);
    // Moving from a callback need not leave it empty, so it is cleared by hand before the common
    // handler runs.
    advertisingHideCallback = nullptr;
    AdvertisingController::OnAdOpenedHandler(p);
    if (callback) callback(p.ActionResultType());
}

}  // namespace OrvantSDK
