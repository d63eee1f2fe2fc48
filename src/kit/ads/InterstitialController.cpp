/*
 * Adapts the shared controller template to interstitial modules: its search, show flow and hide
 * refusal do the work, and the lambdas here tell it which module calls to make.
 */
#include "kit/ads/InterstitialController.h"

namespace OrvantSDK {

bool InterstitialController::IsInterstitialAvailable(ServiceInfo* availableService,
                                                     const std::string& placement) {
    return FindReadyAfterNeeded(availableService, placement,
                                [](InterstitialModuleImplementor& m) { return m.IsInterstitialAvailable(); });
}

void InterstitialController::ShowInterstitial(const std::string& adShowingPlacement,
                                              AdActionCallback callback) {
    // Uses the same readiness test as IsInterstitialAvailable, so query and show agree on what
    // counts as ready.
    ShowFullScreen(
        adShowingPlacement, callback,
        [](InterstitialModuleImplementor& m) { return m.IsInterstitialAvailable(); },
        [](InterstitialModuleImplementor& m, const std::string& p) { m.ShowInterstitial(p); });
}

void InterstitialController::HideInterstitial(AdActionCallback callback) {
    RefuseHide("HideInterstitial method for IInterstitial not implemented", callback);
}

}  // namespace OrvantSDK
