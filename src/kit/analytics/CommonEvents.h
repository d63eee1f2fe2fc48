#pragma once
// The game's entry to the kit's analytics: level and screen reports, forwarded to
// the game analytics service. The service is looked up in the kit's locator on
// each call until it is found; while analytics is not set up (switched off, or
// not installed yet) a call does nothing and raises no error.
#include <memory>
#include <optional>
#include <string>

#include "kit/analytics/IAnalyticsGameService.h"

namespace OrvantSDK {

class CommonEvents {
public:
    static void NotifyLevelStart(int level, const std::string& levelId, const PropertyMap* data = nullptr);
    static void NotifyLevelContinue(int level, const std::string& levelId, const PropertyMap* data = nullptr);
    static void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                     const PropertyMap* data = nullptr);
    static void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber = std::nullopt,
                               const PropertyMap* parameters = nullptr);
    static void SendScreenAction(const std::string& screenName, const std::string& screenAction,
                                 std::optional<int> levelNumber = std::nullopt,
                                 const PropertyMap* parameters = nullptr);

    // The game analytics service, or null; kept while the locator holds it.
    static std::shared_ptr<IAnalyticsGameService> AnalyticsGameService();
};

}  // namespace OrvantSDK
