/*
 * Gathers the event names and property keys in one struct of compile-time strings, so senders
 * share one spelling. ZeptrixHeartbeats reads them through an alias, and ZeptrixGame passes the
 * whole struct as a template argument to its base class. Renaming a member therefore affects code
 * that names it, while changing a string changes the data that is sent.
 */
#pragma once
// The names the Zeptrix back-end sends: level, heartbeat, start-up and consent events.
namespace OrvantSDK {

struct ZeptrixConstants {
    static constexpr const char* ServiceName = "Zeptrix";

    static constexpr const char* LevelStart = "game_start_level";
    static constexpr const char* LevelContinue = "game_continue_level";
    static constexpr const char* LevelFinish = "game_complete_level";
    static constexpr const char* LevelFail = "game_fail_level";
    static constexpr const char* Heartbeat = "heartbeat";
    static constexpr const char* SdkInit = "ovq_sdk_init";
    static constexpr const char* CmpChoice = "cmp_choice";
    static constexpr const char* CmpUpdateTryShow = "cmp_update_try_show";

    static constexpr const char* LevelNumber = "level_number";
    static constexpr const char* LevelId = "level_id";
    static constexpr const char* Num = "num";
    static constexpr const char* Time = "time";
    static constexpr const char* AdditionalConsents = "addtl_consents";
    static constexpr const char* TcfString = "tcf_string";
    // From here to the "va" key are the heartbeat's properties, kept to one to three letters.
    static constexpr const char* Distance = "d";
    static constexpr const char* TouchCount = "tc";
    static constexpr const char* TouchTime = "tt";
    static constexpr const char* NonTouchTime = "tnt";
    static constexpr const char* NonGameTime = "tog";
    static constexpr const char* AllTime = "ta";
    static constexpr const char* ScreenOrientation = "so";
    static constexpr const char* BatteryLevel = "bl";
    static constexpr const char* BatteryStatus = "bs";
    // This key and the next three hold nested maps, which ZeptrixHeartbeats leaves out when they
    // are empty.
    static constexpr const char* CurrentValues = "vc";
    static constexpr const char* IncomeValues = "vg";
    static constexpr const char* ExpensesValues = "vs";
    static constexpr const char* GameSpecificActions = "va";
    static constexpr const char* TimeSinceStartup = "time_since_startup";
    static constexpr const char* SdkInitTime = "sdk_init_time";
    static constexpr const char* WithoutUserSdkInitTime = "sdk_init_time_no_user";
    // Code must use the member's spelling as it stands; only the string on the right is sent.
    static constexpr const char* MudulesInfo = "modules_info";
    static constexpr const char* InitTime = "init_time";
    static constexpr const char* WithoutUserInitTime = "init_time_no_user";
};

}  // namespace OrvantSDK
