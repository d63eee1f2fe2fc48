#pragma once
// The interstitial controller: availability across the started mediations
// (each module asked raises its needed event; the first ready one answers),
// and the show. A show answers NotAvailable at once while an interstitial
// shows, with no mediation started or with nothing ready; otherwise the
// module's opened (Error) or closed (Success) event answers it.
#include "kit/ads/AdvertisingController.h"
#include "kit/ads/InterstitialModuleImplementor.h"

namespace OrvantSDK {

class InterstitialController : public AdvertisingController<InterstitialModuleImplementor> {
public:
    using ServiceInfo = AdvertisingServiceInfo<InterstitialModuleImplementor>;

    bool IsInterstitialAvailable(ServiceInfo* availableService, const std::string& placement);
    void ShowInterstitial(const std::string& adShowingPlacement, AdActionCallback callback);
    // Hiding an interstitial is not supported: logged, answered with Error; the showing flag stays.
    void HideInterstitial(AdActionCallback callback);
};

}  // namespace OrvantSDK
