#pragma once
// Placed on a screen: each time it becomes enabled (its screen is shown) it
// reports "screen_show" for its screen, with the level being played when
// `_reportLevel` is set.
#include "engine/scene/Behaviour.h"
#include "services/EventsAnalyticsScreens.h"

class ScreenOpenEvent : public Engine::Behaviour {
public:
    // Set in the scene.
    EventsAnalyticsScreens::Screen _screenAnalyticsId = EventsAnalyticsScreens::Screen::unknown;
    bool _reportLevel = false;

    void OnEnable() override;
};
