#pragma once
// A back-end's receiver of conversion data: "conversion_info" with "_service" (the
// source's service name) first, then the source's entries in their order (an entry
// whose key is already there is dropped, so "_service" keeps the service name).
#include <memory>

#include "kit/analytics/IAnalytics.h"
#include "kit/analytics/IAnalyticsConversion.h"
#include "kit/core/GeneralUtility.h"

namespace OrvantSDK {

class AbstractAnalyticsConversion : public IAnalyticsConversion {
public:
    static constexpr const char* ConversionEventName = "conversion_info";
    static constexpr const char* ServiceParameter = "_service";

    explicit AbstractAnalyticsConversion(std::shared_ptr<IAnalytics> analytics)
        : analytics(std::move(analytics)) {}

    void SendConversion(const std::string& serviceName, const PropertyMap& properties) override {
        PropertyMap p{{ServiceParameter, serviceName}};
        GeneralUtility::Add(p, &properties, false);
        if (analytics) analytics->SendEvent(ConversionEventName, &p);
    }

protected:
    std::shared_ptr<IAnalytics> analytics;
};

}  // namespace OrvantSDK
