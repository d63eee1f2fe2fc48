#pragma once
// The banner controller: the first started mediation with a banner ready
// shows it; a show callback is answered when the banner's opened event comes
// (Success at once when a banner already shows, NotAvailable when none can).
#include <optional>

#include "kit/ads/AdvertisingController.h"
#include "kit/ads/BannerModuleImplementor.h"

namespace OrvantSDK {

class BannerController : public AdvertisingController<BannerModuleImplementor> {
public:
    using ServiceInfo = AdvertisingServiceInfo<BannerModuleImplementor>;

    bool IsBannerAvailable(ServiceInfo* availableService);
    // Keeps a non-empty placement, then shows.
    void ShowBanner(const std::string& adShowingPlacement, AdActionCallback callback);
    void ShowBanner(AdActionCallback callback);
    void HideBanner(AdActionCallback callback);

protected:
    void OnAdOpenedHandler(IAdActionParamsWriter& p) override;

private:
    std::optional<ServiceInfo> activeBannerServiceInfo;
};

}  // namespace OrvantSDK
