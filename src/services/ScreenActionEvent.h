#pragma once
// Placed on a button of a screen: each click reports "screen_action" for its
// screen and action, with the level being played when `_reportLevel` is set.
#include <string>

#include "core/ui/ButtonClickHandler.h"
#include "services/EventsAnalyticsScreens.h"

class ScreenActionEvent : public ButtonClickHandler {
public:
    // Set in the scene.
    EventsAnalyticsScreens::Screen _screenAnalyticsId = EventsAnalyticsScreens::Screen::unknown;
    std::string _actionId;
    bool _reportLevel = false;

    void ClickHandler() override;
};
