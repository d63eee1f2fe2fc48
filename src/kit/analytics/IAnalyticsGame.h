#pragma once
// A receiver of level and screen events. Levels are counted from 1; a level id may be empty;
// data may be null (none).
#include <optional>
#include <string>

#include "kit/analytics/PropertyMap.h"

namespace OrvantSDK {

class IAnalyticsGame {
public:
    virtual ~IAnalyticsGame() = default;
    virtual void NotifyLevelStart(int level, const std::string& levelId, const PropertyMap* data) = 0;
    virtual void NotifyLevelContinue(int level, const std::string& levelId, const PropertyMap* data) = 0;
    // completed: true for a win, false for a failure.
    virtual void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                      const PropertyMap* data) = 0;
    virtual void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                const PropertyMap* data) = 0;
    virtual void SendScreenAction(const std::string& screenName, const std::string& actionName,
                                  std::optional<int> levelNumber, const PropertyMap* data) = 0;
};

}  // namespace OrvantSDK
