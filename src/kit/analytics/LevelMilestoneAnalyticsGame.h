#pragma once
// The rules of a back-end that hears level milestones only: "<LevelAchieved><N>"
// for wins of every fifth level up to TConstants::MaxNotifyLevel, each level once
// unless the legacy switch is on (then a level already saved as the last
// completed one is sent again). Starts, failures, continues and screen events send
// nothing; the caller's map goes as it is.
#include <string>

#include "kit/analytics/AbstractAnalyticsGame.h"

namespace OrvantSDK {

template <class TConstants>
class LevelMilestoneAnalyticsGame : public AbstractAnalyticsGame {
public:
    using AbstractAnalyticsGame::AbstractAnalyticsGame;
    void NotifyLevelStart(int, const std::string&, const PropertyMap*) override {}

protected:
    bool IsSendFailedLevelEventsEnabled() override { return false; }
    std::string LevelStartEventName() override { return {}; }
    std::string LevelCompleteEventName() override { return TConstants::LevelAchieved; }
    std::string LevelFailEventName() override { return {}; }
    int NotifyEveryNEvent() override { return 5; }
    int MaxNotifyLevel() override { return TConstants::MaxNotifyLevel; }
    std::string GetLevelCompleteEventName(int level, bool) override {
        return TConstants::LevelAchieved + std::to_string(level);
    }
};

}  // namespace OrvantSDK
