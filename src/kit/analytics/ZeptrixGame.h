#pragma once
// Zeptrix's level and screen events: every start, continue, win and failure, each
// with "level_number" and "level_id" first (EveryLevelAnalyticsGame), and the
// screen events "screen_show" and "screen_action" (ScreenProperties).
#include "kit/analytics/EveryLevelAnalyticsGame.h"
#include "kit/analytics/ZeptrixConstants.h"

namespace OrvantSDK {

class ZeptrixGame : public EveryLevelAnalyticsGame<ZeptrixConstants> {
public:
    using EveryLevelAnalyticsGame::EveryLevelAnalyticsGame;

    void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                        const PropertyMap* data) override;
    void SendScreenAction(const std::string& screenName, const std::string& actionName,
                          std::optional<int> levelNumber, const PropertyMap* data) override;

protected:
    const char* ReceiverName() const override { return "ZeptrixGame"; }
};

}  // namespace OrvantSDK
