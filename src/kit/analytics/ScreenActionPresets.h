/*
 * Gives shared spellings to screen action names as compile-time constants, so that code can refer
 * to a name without repeating its text.
 */
#pragma once
// Screen action names the kit offers the game (the game may use others).
namespace OrvantSDK {

// Holds no state and needs no instance. The members point to string literals, which last for the
// whole program; compare them by content, since equal literals elsewhere may have other addresses.
struct ScreenActionPresets {
    static constexpr const char* Close = "close";
    static constexpr const char* Store = "store";
    static constexpr const char* Meta = "meta";
    static constexpr const char* Settings = "settings";
    static constexpr const char* Claim = "claim";
    static constexpr const char* Continue = "continue";
    static constexpr const char* GetMoney = "get_money";
    static constexpr const char* GetRewarded = "get_rewarded";
    static constexpr const char* LoseIt = "lose_it";
    static constexpr const char* Open = "open";
    static constexpr const char* OpenZone = "open_zone";
    static constexpr const char* ScrollPages = "scroll_pages";
    static constexpr const char* SelectWeapon = "select_weapon";
    static constexpr const char* TryAgain = "try_again";
    static constexpr const char* VibrationOn = "vibration_on";
    static constexpr const char* VibrationOff = "vibration_off";
};

}  // namespace OrvantSDK
