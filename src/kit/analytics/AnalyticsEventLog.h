#pragma once
// What a back-end does with every event it has handed to its client: the kit
// logger's event line ("<service>: <event>: <properties>") and a trace line of
// kind "analytics" with the service, the event name and the parameters.
#include <string_view>

#include "kit/analytics/PropertyMap.h"
#include "kit/core/ILogger.h"

namespace OrvantSDK {

class AnalyticsEventLog {
public:
    // logger may be null (no log line); properties may be null (none).
    static void Write(ILogger* logger, std::string_view serviceName, std::string_view eventName,
                      const PropertyMap* properties);
};

}  // namespace OrvantSDK
