/*
 * Holds text constants only and keeps no state: the AppMetrica service returns the first as its
 * ServiceName, and plain character pointers spare this header any include.
 */
#pragma once
// The names the AppMetrica back-end sends.
namespace OrvantSDK {

struct AppMetricaConstants {
    static constexpr const char* ServiceName = "AppMetrica";
    static constexpr const char* LevelStart = "game_start_level";
    static constexpr const char* LevelContinue = "game_continue_level";
    static constexpr const char* LevelFinish = "game_complete_level";
    static constexpr const char* LevelFail = "game_fail_level";
    static constexpr const char* LevelNumber = "level_number";
    static constexpr const char* LevelId = "level_id";
};

}  // namespace OrvantSDK
