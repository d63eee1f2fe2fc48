#pragma once
// The stand-in of AppsFlyer's ad-revenue connector: its debug flag, its start
// and the revenue of each ad impression (journalled with the revenue in its
// shortest exact form).
#include <map>
#include <string>

namespace Engine::Vendor {

enum class AppsFlyerMediationNetwork {
    IronSource,
    ApplovinMax,
    GoogleAdMob,
    Fyber,
    Appodeal,
    Admost,
    Topon,
    Tradplus,
    Yandex,
    ChartBoost,
    Unity,
    CustomMediation,
    DirectMonetization
};
const char* AppsFlyerMediationNetworkName(AppsFlyerMediationNetwork network);

class AppsFlyerAdRevenue {
public:
    static constexpr const char* SdkName = "AppsFlyerAdRevenue";

    static void SetIsDebug(bool isDebug);
    static void Start();
    static void LogAdRevenue(const std::string& monetizationNetwork,
                             AppsFlyerMediationNetwork mediationNetwork, double revenue,
                             const std::string& currency,
                             const std::map<std::string, std::string>& additionalParameters = {});
};

}  // namespace Engine::Vendor
