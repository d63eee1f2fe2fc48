#pragma once
// The write side of the ad-event record, used by the module that raises the event.
#include "kit/ads/IAdActionParams.h"

namespace OrvantSDK {

class IAdActionParamsWriter : public virtual IAdActionParams {
public:
    virtual void SetMediationName(std::string name) = 0;
    virtual void SetAdType(OrvantSDK::AdType type) = 0;
    virtual void SetActionResultType(AdActionResultType result) = 0;
    virtual void SetError(int32_t code, std::string message) = 0;
    virtual void SetAdNetworkName(std::string name) = 0;
    virtual void SetAdFormatName(std::string name) = 0;
    virtual void SetCountryCode(std::string code) = 0;
    // Negative and non-finite revenue is stored as 0.
    virtual void SetRevenue(double revenue) = 0;
    virtual void SetPlacement(std::string placement) = 0;
    // Adds or replaces one entry.
    virtual void SetImpressionParameter(const std::string& key, AdImpressionParameters value) = 0;
};

}  // namespace OrvantSDK
