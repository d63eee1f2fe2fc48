#pragma once
// Installs the GameAnalytics back-end when its switch is on; it registers no
// receivers.
#include "kit/analytics/AbstractAnalyticsInstaller.h"
#include "kit/analytics/AnalyticsBackendConfiguration.h"
#include "kit/analytics/GameAnalyticsService.h"
#include "kit/core/GameAnalyticsSettings.h"

namespace OrvantSDK {

class GameAnalyticsInstaller
    : public AbstractAnalyticsInstaller<GameAnalyticsSettings, GameAnalyticsService> {
protected:
    bool IsEnabled() override { return AnalyticsSettings()->IsGameAnalyticsEnabled(); }
};

using GameAnalyticsConfiguration = AnalyticsBackendConfiguration<GameAnalyticsInstaller>;

}  // namespace OrvantSDK
