/*
 * Cleans revenue on its way into the record and maps a single ad type to its short name.
 */
#include "kit/ads/AbstractAdActionParams.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace OrvantSDK {

double AbstractAdActionParams::SanitizeRevenue(double revenue) {
    // This test comes first because NaN < 0.0 is false, so NaN would pass through the floor below.
    if (!std::isfinite(revenue)) {
        // Records may be filled on a mediation thread: the engine log is safe there.
        Engine::Log::Warning("Ad revenue is not a finite number; it counts as 0");
        return 0.0;
    }
    return revenue < 0.0 ? 0.0 : revenue;
}

void AbstractAdActionParams::SetRevenue(double revenue) {
    _revenue = SanitizeRevenue(revenue);
}

std::string AbstractAdActionParams::AdTypeName() const {
    switch (_adType) {
        case OrvantSDK::AdType::None:
            return "None";
        case OrvantSDK::AdType::RewardedVideo:
            return RewardedVideoAdTypeName;
        case OrvantSDK::AdType::Interstitial:
            return InterstitialAdTypeName;
        case OrvantSDK::AdType::Banner:
            return BannerAdTypeName;
    }
    // Combined flags land here: RewardedVideo | Interstitial is 3, which matches no case.
    throw std::out_of_range("Unsupported AdType: " + ToString(_adType) + " (Parameter 'AdType')");
}

}  // namespace OrvantSDK
