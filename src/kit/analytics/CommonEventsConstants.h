#pragma once
// The screen events and their parameters.
namespace OrvantSDK {

struct CommonEventsConstants {
    static constexpr const char* ScreenShow = "screen_show";
    static constexpr const char* ScreenAction = "screen_action";
    static constexpr const char* Screen = "screen";
    static constexpr const char* Action = "action";
    static constexpr const char* Level = "level_number";
};

}  // namespace OrvantSDK
