/*
 * Turns each ad-revenue call into one journal entry through AnalyticsSdks::Record and keeps no
 * state of its own, so calls are accepted in any order, with or without Start.
 */
#include "engine/vendor/AppsFlyerAdRevenue.h"

#include <fmt/format.h>

#include <array>

#include "engine/vendor/AnalyticsSdks.h"

namespace Engine::Vendor {

const char* AppsFlyerMediationNetworkName(AppsFlyerMediationNetwork network) {
    // Indexed by the enum's value, so the order must match AppsFlyerMediationNetwork: Fyber is 3
    // and gives "Fyber". A value outside the enum makes at() throw std::out_of_range.
    static constexpr std::array NAMES{
        "IronSource", "ApplovinMax",     "GoogleAdMob",       "Fyber",  "Appodeal",
        "Admost",     "Topon",           "Tradplus",          "Yandex", "ChartBoost",
        "Unity",      "CustomMediation", "DirectMonetization"};
    return NAMES.at(size_t(network));
}

void AppsFlyerAdRevenue::SetIsDebug(bool isDebug) {
    AnalyticsSdks::Record(SdkName, "setIsDebug", {isDebug ? "true" : "false"});
}

void AppsFlyerAdRevenue::Start() {
    AnalyticsSdks::Record(SdkName, "start");
}

void AppsFlyerAdRevenue::LogAdRevenue(const std::string& monetizationNetwork,
                                      AppsFlyerMediationNetwork mediationNetwork, double revenue,
                                      const std::string& currency,
                                      const std::map<std::string, std::string>& additionalParameters) {
    std::vector<AnalyticsSdks::Arg> args{monetizationNetwork, AppsFlyerMediationNetworkName(mediationNetwork),
                                         fmt::format("{}", revenue), currency};
    // The map iterates by key, so the pairs follow the four fixed arguments in sorted order: {b:
    // 2, a: 1} adds "a=1", then "b=2".
    for (auto& [key, value] : additionalParameters) args.push_back(key + "=" + value);
    AnalyticsSdks::Record(SdkName, "logAdRevenue", args);
}

}  // namespace Engine::Vendor
