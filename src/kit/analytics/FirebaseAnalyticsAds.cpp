/*
 * Turns one ad impression into a single property map and sends it twice, under two event names.
 */
#include "kit/analytics/FirebaseAnalyticsAds.h"

#include "kit/ads/IAdActionParams.h"

namespace OrvantSDK {

void FirebaseAnalyticsAds::SendAdImpressionReceived(const IAdActionParams& params) {
    if (!analytics) return;
    // The revenue must stay a 64-bit float: FirebaseAnalyticsService::SendEvent would send a
    // 32-bit one as text.
    PropertyMap p{{FirebaseConstants::AdPlatform, params.MediationName()},
                  {FirebaseConstants::AdSource, params.AdNetworkName()},
                  {FirebaseConstants::AdUnitName, params.AdTypeName()},
                  {FirebaseConstants::AdFormat, params.AdFormatName()},
                  {FirebaseConstants::Currency, "USD"},
                  {FirebaseConstants::Value, params.Revenue()}};
    analytics->SendEvent(FirebaseConstants::AdImpressionEventName, &p);
    analytics->SendEvent(FirebaseConstants::CustomAdImpressionEventName, &p);
}

}  // namespace OrvantSDK
