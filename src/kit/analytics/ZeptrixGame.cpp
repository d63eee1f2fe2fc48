/*
 * Sends the two screen events: ScreenProperties builds the map from the fixed pairs, the level
 * number and the caller's data, and Send takes it by pointer.
 */
#include "kit/analytics/ZeptrixGame.h"

#include "kit/analytics/CommonEventsConstants.h"

namespace OrvantSDK {

void ZeptrixGame::SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                 const PropertyMap* data) {
    // The first argument repeats the method's name as text, so it must be changed by hand if the
    // method is renamed.
    auto p = ScreenProperties("SendScreenShow", screenName, {{CommonEventsConstants::Screen, screenName}},
                              levelNumber, data);
    Send(CommonEventsConstants::ScreenShow, &p);
}

void ZeptrixGame::SendScreenAction(const std::string& screenName, const std::string& actionName,
                                   std::optional<int> levelNumber, const PropertyMap* data) {
    auto p = ScreenProperties(
        "SendScreenAction", screenName,
        {{CommonEventsConstants::Screen, screenName}, {CommonEventsConstants::Action, actionName}},
        levelNumber, data);
    Send(CommonEventsConstants::ScreenAction, &p);
}

}  // namespace OrvantSDK
