#pragma once
// Screen shows and screen actions; the screen goes out as the name of its
// Screen value. Events go to Zeptrix through EventsAnalytics::Instance() and
// are dropped without it.
#include <string>

class EventsAnalyticsScreens {
public:
    enum class Screen {
        unknown = 0,
        main = 1,
        win = 2,
        lose = 3,
        store = 4,
        meta = 5,
        meta_battle = 6,
        meta_battle_win = 7,
        meta_battle_lose = 8,
        meta_upgrade = 9,
        settings = 10
    };
    static constexpr const char* SCREEN_SHOW_EVENT = "screen_show";
    static constexpr const char* SCREEN_ACTION_EVENT = "screen_action";
    static constexpr const char* SCREEN_PARAMETER = "screen";
    static constexpr const char* SCREEN_ACTION_PARAMETER = "action";
    static constexpr const char* LEVEL_PARAMETER = "level_number";

    static const char* ScreenName(Screen screen);
    // "screen_show" {screen, level_number = Saves.LevelComplete + 1 when reportLevel}.
    static void ScreenOpenEvent(Screen screen, bool reportLevel);
    // "screen_action" {screen, action, level_number = Saves.LevelComplete + 1 when reportLevel}.
    static void ScreenActionEvent(Screen screen, const std::string& action, bool reportLevel);
};
