/*
 * Copies the SDK's ad info and configuration into an ad-event record in two independent parts, the
 * base fields and a keyed set of impression parameters. The revenue goes into both, under
 * different rules.
 */
#include "kit/ads/AppLovinAdActionParams.h"

#include <cmath>

namespace OrvantSDK {

// The revenue is passed on unchanged; a floor is left to SetRevenue.
void AppLovinAdActionParams::SetBaseParameters(const Engine::Vendor::MaxAdInfo& adInfo,
                                               const Engine::Vendor::MaxSdkConfiguration& sdkConfiguration) {
    SetPlacement(adInfo.Placement);
    SetAdNetworkName(adInfo.NetworkName);
    SetAdFormatName(adInfo.AdFormat);
    SetCountryCode(sdkConfiguration.CountryCode);
    SetRevenue(adInfo.Revenue);
}

// A revenue of -0.5 is entered as -0.5, while NaN or infinity takes the SanitizeRevenue branch.
void AppLovinAdActionParams::SetImpressionParameters(
    const Engine::Vendor::MaxAdInfo& adInfo, const Engine::Vendor::MaxSdkConfiguration& sdkConfiguration) {
    SetImpressionParameter("adUnitId", adInfo.AdUnitIdentifier);
    SetImpressionParameter("adFormat", adInfo.AdFormat);
    SetImpressionParameter("networkName", adInfo.NetworkName);
    SetImpressionParameter("placement", adInfo.Placement);
    // The raw figure (negative kept); a non-finite one cannot travel and counts as 0.
    SetImpressionParameter("revenue",
                           std::isfinite(adInfo.Revenue) ? adInfo.Revenue : SanitizeRevenue(adInfo.Revenue));
    SetImpressionParameter("countryCode", sdkConfiguration.CountryCode);
    SetImpressionParameter("networkPlacement", adInfo.NetworkPlacement);
}

}  // namespace OrvantSDK
