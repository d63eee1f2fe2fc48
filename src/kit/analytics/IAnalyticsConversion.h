#pragma once
// A receiver of attribution conversion data.
#include <string>

#include "kit/analytics/PropertyMap.h"

namespace OrvantSDK {

class IAnalyticsConversion {
public:
    virtual ~IAnalyticsConversion() = default;
    virtual void SendConversion(const std::string& serviceName, const PropertyMap& properties) = 0;
};

}  // namespace OrvantSDK
