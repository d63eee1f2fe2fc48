#pragma once
// One ad mediation: its start-up and its modules (one per supported ad type,
// filled by its installer).
#include <memory>
#include <string>
#include <vector>

#include "kit/ads/IEventAds.h"
#include "kit/core/IInitializable.h"

namespace OrvantSDK {

class IAdvertisingService : public virtual IInitializable {
public:
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string ServiceName() const = 0;
    virtual std::string ServiceVersion() const = 0;
    virtual std::vector<std::shared_ptr<IEventAds>>& SupportedAdsModules() = 0;
    virtual void ValidateIntegration() = 0;
};

}  // namespace OrvantSDK
