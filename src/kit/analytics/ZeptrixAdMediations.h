#pragma once
// Zeptrix's receiver of the mediations' start-up events.
#include "kit/analytics/AbstractAnalyticsAdMediations.h"

namespace OrvantSDK {

class ZeptrixAdMediations : public AbstractAnalyticsAdMediations {
public:
    using AbstractAnalyticsAdMediations::AbstractAnalyticsAdMediations;
};

}  // namespace OrvantSDK
