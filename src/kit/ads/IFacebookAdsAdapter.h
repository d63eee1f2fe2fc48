#pragma once
// The Facebook audience network's tracking and data-processing switches.
namespace OrvantSDK {

class IFacebookAdsAdapter {
public:
    virtual ~IFacebookAdsAdapter() = default;
    virtual void Initialize() = 0;
    virtual void SetFBAdsTracking(bool isEnabled) = 0;
    virtual void SetDataProcessingOptions() = 0;
};

}  // namespace OrvantSDK
