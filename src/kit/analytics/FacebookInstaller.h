#pragma once
// Installs the Facebook back-end when its switch is on; it registers no receivers.
#include "kit/analytics/AbstractAnalyticsInstaller.h"
#include "kit/analytics/AnalyticsBackendConfiguration.h"
#include "kit/analytics/FacebookAnalyticsService.h"
#include "kit/core/FacebookSDKSettings.h"

namespace OrvantSDK {

class FacebookInstaller : public AbstractAnalyticsInstaller<FacebookSDKSettings, FacebookAnalyticsService> {
protected:
    bool IsEnabled() override { return AnalyticsSettings()->IsFacebookEnabled(); }
};

using FacebookAnalyticsConfiguration = AnalyticsBackendConfiguration<FacebookInstaller>;

}  // namespace OrvantSDK
