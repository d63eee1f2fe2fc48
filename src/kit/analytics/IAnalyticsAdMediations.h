#pragma once
// A receiver of the ad mediations' start-up events (the ad manager calls them).
#include <string>

namespace OrvantSDK {

class IAnalyticsAdMediations {
public:
    virtual ~IAnalyticsAdMediations() = default;
    // The mediation service starts initialising.
    virtual void SendMediationInit(const std::string& mediation, const std::string& version) = 0;
    virtual void SendMediationInitSuccess(const std::string& mediation) = 0;
    virtual void SendMediationInitFail(const std::string& mediation) = 0;
};

}  // namespace OrvantSDK
