#pragma once
// AppMetrica's receiver of the mediations' start-up events.
#include "kit/analytics/AbstractAnalyticsAdMediations.h"

namespace OrvantSDK {

class AppMetricaAnalyticsAdMediations : public AbstractAnalyticsAdMediations {
public:
    using AbstractAnalyticsAdMediations::AbstractAnalyticsAdMediations;
};

}  // namespace OrvantSDK
