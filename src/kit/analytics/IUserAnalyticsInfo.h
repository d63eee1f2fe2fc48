#pragma once
// The record of the player's device that the user events report: nine read-only
// views, each value read when asked (except the free memory, read once).
#include "kit/analytics/IUserAnalyticsConnectionInfo.h"
#include "kit/analytics/IUserAnalyticsCpuInfo.h"
#include "kit/analytics/IUserAnalyticsCustomInfo.h"
#include "kit/analytics/IUserAnalyticsDeviceInfo.h"
#include "kit/analytics/IUserAnalyticsGpuInfo.h"
#include "kit/analytics/IUserAnalyticsLocaleInfo.h"
#include "kit/analytics/IUserAnalyticsRamInfo.h"
#include "kit/analytics/IUserAnalyticsScreenInfo.h"
#include "kit/analytics/IUserAnalyticsStorageInfo.h"

namespace OrvantSDK {

class IUserAnalyticsInfo : public virtual IUserAnalyticsDeviceInfo,
                           public virtual IUserAnalyticsGpuInfo,
                           public virtual IUserAnalyticsCpuInfo,
                           public virtual IUserAnalyticsRamInfo,
                           public virtual IUserAnalyticsScreenInfo,
                           public virtual IUserAnalyticsStorageInfo,
                           public virtual IUserAnalyticsLocaleInfo,
                           public virtual IUserAnalyticsConnectionInfo,
                           public virtual IUserAnalyticsCustomInfo {
public:
    ~IUserAnalyticsInfo() override = default;
};

}  // namespace OrvantSDK
