/*
 * Turns a screen value into its text name and sends it as a show or an action event. Both public
 * reporters build their own fields and pass them to one local Send, which can add the level
 * number. Nothing is kept between calls.
 */
#include "services/EventsAnalyticsScreens.h"

#include "core/saves/Saves.h"
#include "engine/core/Trace.h"
#include "services/EventsAnalytics.h"

const char* EventsAnalyticsScreens::ScreenName(Screen screen) {
    // Indexed by the enum's value, so the order must match Screen: meta_battle_win is 7 and
    // names[7] is "meta_battle_win". A cast value such as -1 or 11 falls back to "unknown".
    static constexpr const char* names[] = {"unknown",
                                            "main",
                                            "win",
                                            "lose",
                                            "store",
                                            "meta",
                                            "meta_battle",
                                            "meta_battle_win",
                                            "meta_battle_lose",
                                            "meta_upgrade",
                                            "settings"};
    int i = int(screen);
    return i >= 0 && i < int(std::size(names)) ? names[i] : "unknown";
}

namespace {
// Takes params by value because the level is added to this copy.
void Send(const char* eventName, Engine::Trace::Fields params, bool reportLevel) {
    EventsAnalytics* analytics = EventsAnalytics::Instance();
    if (!analytics) return;
    if (reportLevel)
        params[EventsAnalyticsScreens::LEVEL_PARAMETER] = Modules::Saves::Saves::LevelComplete().Value() + 1;
    analytics->LogEventZeptrix(eventName, params);
}
}  // namespace

void EventsAnalyticsScreens::ScreenOpenEvent(Screen screen, bool reportLevel) {
    Send(SCREEN_SHOW_EVENT, {{SCREEN_PARAMETER, ScreenName(screen)}}, reportLevel);
}

void EventsAnalyticsScreens::ScreenActionEvent(Screen screen, const std::string& action, bool reportLevel) {
    Send(SCREEN_ACTION_EVENT, {{SCREEN_PARAMETER, ScreenName(screen)}, {SCREEN_ACTION_PARAMETER, action}},
         reportLevel);
}
