#pragma once
// A back-end's receiver of level and screen events. Whether a level report becomes
// an event, and under which name, follows a few rules that each back-end sets:
// - a start is sent as GetLevelStartEventName(level) when the level is at most
//   MaxNotifyLevel and divisible by NotifyEveryNEvent;
// - a completion is sent as GetLevelCompleteEventName(level, completed) when the
//   level passes the same test, it is a win or failures are sent, and either the
//   last completed level is ignored or it is below this level (the game service
//   saves it after the receivers ran, so they see the previous completion);
// - continues and screen events send nothing unless a back-end says otherwise;
// - an empty event name is never sent.
// The game service owns its receivers; a receiver keeps a plain pointer to it.
#include <memory>
#include <string>
#include <string_view>

#include "kit/analytics/IAnalytics.h"
#include "kit/analytics/IAnalyticsGame.h"
#include "kit/analytics/IAnalyticsGameService.h"

namespace OrvantSDK {

class AbstractAnalyticsGame : public IAnalyticsGame {
public:
    AbstractAnalyticsGame(IAnalyticsGameService* analyticsGameService, std::shared_ptr<IAnalytics> analytics)
        : analyticsGameService(analyticsGameService), analytics(std::move(analytics)) {}

    void NotifyLevelStart(int level, const std::string& levelId, const PropertyMap* data) override;
    void NotifyLevelContinue(int, const std::string&, const PropertyMap*) override {}
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              const PropertyMap* data) override;
    void SendScreenShow(const std::string&, std::optional<int>, const PropertyMap*) override {}
    void SendScreenAction(const std::string&, const std::string&, std::optional<int>,
                          const PropertyMap*) override {}

protected:
    // Default: the game service's legacy switch.
    virtual bool IgnoreLastNotifiedLevelCompleteValue();
    virtual bool IsSendFailedLevelEventsEnabled() = 0;
    virtual std::string LevelStartEventName() = 0;
    virtual std::string LevelCompleteEventName() = 0;
    virtual std::string LevelFailEventName() = 0;
    virtual int NotifyEveryNEvent() = 0;
    virtual int MaxNotifyLevel() = 0;
    virtual std::string GetLevelStartEventName(int level);
    virtual std::string GetLevelCompleteEventName(int level, bool completed);

    bool IsShouldNotify(int value, int max);
    // Hands the event to the back-end, unless the name is empty.
    void Send(const std::string& eventName, const PropertyMap* data);

    // "level_number", "level_id" (the level's decimal text when the id is blank), then the
    // caller's entries in order; a key already there is skipped and logged as an error
    // "<ownerName> already contain key <key>".
    static PropertyMap LevelProperties(int level, const std::string& levelId, const PropertyMap* data,
                                       std::string_view ownerName);
    // The screen events' map: the leading entries, the caller's entries that are not there yet,
    // then "level_number" when given. Without a level for "game", "win" or "lose" the warning
    // "<operation>: Please pass level argument for <screen> screen!" is logged.
    static PropertyMap ScreenProperties(std::string_view operation, const std::string& screenName,
                                        PropertyMap leading, std::optional<int> levelNumber,
                                        const PropertyMap* data);

    IAnalyticsGameService* analyticsGameService;
    std::shared_ptr<IAnalytics> analytics;
};

}  // namespace OrvantSDK
