#pragma once
// Zeptrix's conversion receiver: "conversion_info" (AbstractAnalyticsConversion).
#include "kit/analytics/AbstractAnalyticsConversion.h"

namespace OrvantSDK {

class ZeptrixConversion : public AbstractAnalyticsConversion {
public:
    using AbstractAnalyticsConversion::AbstractAnalyticsConversion;
};

}  // namespace OrvantSDK
