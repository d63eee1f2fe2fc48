#pragma once
// The device record (created once, when the analytics module's hook runs).
#include "kit/analytics/IUserAnalyticsInfo.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class UserAnalyticsInfo : public IUserAnalyticsInfo {
public:
    using ServiceBases = ServiceBaseList<IUserAnalyticsInfo>;
};

}  // namespace OrvantSDK
