#pragma once
// Firebase's level milestones: "af_level_achieved" followed by the level, for wins of
// every fifth level up to level 30 (LevelMilestoneAnalyticsGame).
#include "kit/analytics/FirebaseConstants.h"
#include "kit/analytics/LevelMilestoneAnalyticsGame.h"

namespace OrvantSDK {

class FirebaseAnalyticsGame : public LevelMilestoneAnalyticsGame<FirebaseConstants> {
public:
    using LevelMilestoneAnalyticsGame::LevelMilestoneAnalyticsGame;
};

}  // namespace OrvantSDK
