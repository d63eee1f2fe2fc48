#include "services/EventsAnalyticsScreens.h"

#include "core/saves/Saves.h"
#include "engine/core/Trace.h"

const char* EventsAnalyticsScreens::ScreenName(Screen screen) {
    static constexpr const char* names[] = {"none",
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
    return i >= 0 && i < int(std::size(names)) ? names[i] : "none";
}

void EventsAnalyticsScreens::ScreenActionEvent(Screen screen, const std::string& action, bool reportLevel) {
    Engine::Trace::Fields params = {{SCREEN_PARAMETER, ScreenName(screen)},
                                    {SCREEN_ACTION_PARAMETER, action}};
    if (reportLevel) params[LEVEL_PARAMETER] = Modules::Saves::Saves::LevelComplete().Value() + 1;
    Engine::Trace::Write("analytics", {{"name", SCREEN_ACTION_EVENT}, {"params", params}});
}
