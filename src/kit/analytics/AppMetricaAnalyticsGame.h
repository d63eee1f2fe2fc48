#pragma once
// AppMetrica's level events: every start, continue, win and failure, each with
// "level_number" and "level_id" first (EveryLevelAnalyticsGame). No screen events.
#include "kit/analytics/AppMetricaConstants.h"
#include "kit/analytics/EveryLevelAnalyticsGame.h"

namespace OrvantSDK {

class AppMetricaAnalyticsGame : public EveryLevelAnalyticsGame<AppMetricaConstants> {
public:
    using EveryLevelAnalyticsGame::EveryLevelAnalyticsGame;

protected:
    const char* ReceiverName() const override { return "AppMetricaAnalyticsGame"; }
};

}  // namespace OrvantSDK
