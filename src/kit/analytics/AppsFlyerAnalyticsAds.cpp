/*
 * Turns one ad impression into one ad-revenue report. The mediation's name is mapped to the
 * connector's enum value, the revenue is sent, and the same figures then go to the event log.
 * Nothing is kept between calls.
 */
#include "kit/analytics/AppsFlyerAnalyticsAds.h"

#include <fmt/format.h>

#include "engine/vendor/AppsFlyerAdRevenue.h"
#include "kit/ads/IAdActionParams.h"
#include "kit/analytics/AnalyticsEventLog.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void AppsFlyerAnalyticsAds::SendAdImpressionReceived(const IAdActionParams& params) {
    using Engine::Vendor::AppsFlyerMediationNetwork;
    const std::string& mediation = params.MediationName();
    auto type = AppsFlyerMediationNetwork::CustomMediation;
    if (mediation == "IronSource") {
        type = AppsFlyerMediationNetwork::IronSource;
    } else if (mediation == "AppLovin") {
        type = AppsFlyerMediationNetwork::ApplovinMax;
    } else if (mediation != "Editor") {
        // The error does not end the call, so the impression's revenue is still sent, as
        // CustomMediation.
        if (auto logger = Orvant::Logger()) logger->LogError("Not supported mediation: " + mediation + ".");
    }
    Engine::Vendor::AppsFlyerAdRevenue::LogAdRevenue(params.AdNetworkName(), type, params.Revenue(), "USD");
    // Logs the mediation's name as received, not the mapped type, so an unmapped one can still be
    // told apart here.
    AnalyticsEventLog::Write(Orvant::Logger().get(), RevenueServiceName,
                             fmt::format("Mediation: {}, AdNetwork: {}, Revenue: {}", mediation,
                                         params.AdNetworkName(), params.Revenue()),
                             nullptr);
}

}  // namespace OrvantSDK
