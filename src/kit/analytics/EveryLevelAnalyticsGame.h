#pragma once
// The rules of a back-end that hears every level: every start, continue, win and
// failure, whatever the level number and the last completed level, each with
// "level_number" and "level_id" first (LevelProperties). TConstants names the
// events (LevelStart, LevelContinue, LevelFinish, LevelFail); ReceiverName()
// names the receiver in the duplicate-key error.
#include <climits>

#include "kit/analytics/AbstractAnalyticsGame.h"

namespace OrvantSDK {

template <class TConstants>
class EveryLevelAnalyticsGame : public AbstractAnalyticsGame {
public:
    using AbstractAnalyticsGame::AbstractAnalyticsGame;

    void NotifyLevelStart(int level, const std::string& levelId, const PropertyMap* data) override {
        auto p = LevelProperties(level, levelId, data, ReceiverName());
        AbstractAnalyticsGame::NotifyLevelStart(level, levelId, &p);
    }
    void NotifyLevelContinue(int level, const std::string& levelId, const PropertyMap* data) override {
        auto p = LevelProperties(level, levelId, data, ReceiverName());
        Send(TConstants::LevelContinue, &p);
    }
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              const PropertyMap* data) override {
        auto p = LevelProperties(level, levelId, data, ReceiverName());
        AbstractAnalyticsGame::NotifyLevelCompleted(level, levelId, completed, &p);
    }

protected:
    virtual const char* ReceiverName() const = 0;
    bool IgnoreLastNotifiedLevelCompleteValue() override { return true; }
    bool IsSendFailedLevelEventsEnabled() override { return true; }
    std::string LevelStartEventName() override { return TConstants::LevelStart; }
    std::string LevelCompleteEventName() override { return TConstants::LevelFinish; }
    std::string LevelFailEventName() override { return TConstants::LevelFail; }
    int NotifyEveryNEvent() override { return 1; }
    int MaxNotifyLevel() override { return INT_MAX; }
};

}  // namespace OrvantSDK
