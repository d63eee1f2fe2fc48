#include "kit/core/GeneralUtility.h"

#include <cfenv>

namespace OrvantSDK {

float GeneralUtility::RoundToDecimal(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    // nearbyint rounds halves to even in the default rounding mode.
    return float(std::nearbyint(value * scale) / scale);
}

std::string GeneralUtility::ToStringInvariant(double value, int decimals, bool round) {
    if (round) value = RoundToDecimal(value, decimals);
    int places = decimals < 1 ? 0 : decimals;
    return fmt::format("{:.{}f}", value, places);
}

}  // namespace OrvantSDK
