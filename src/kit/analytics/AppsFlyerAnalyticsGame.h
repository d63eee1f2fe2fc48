#pragma once
// AppsFlyer's level milestones: "af_level_achieved" followed by the level, for wins of
// every fifth level up to level 30 (LevelMilestoneAnalyticsGame).
#include "kit/analytics/AppsFlyerConstants.h"
#include "kit/analytics/LevelMilestoneAnalyticsGame.h"

namespace OrvantSDK {

class AppsFlyerAnalyticsGame : public LevelMilestoneAnalyticsGame<AppsFlyerConstants> {
public:
    using LevelMilestoneAnalyticsGame::LevelMilestoneAnalyticsGame;
};

}  // namespace OrvantSDK
