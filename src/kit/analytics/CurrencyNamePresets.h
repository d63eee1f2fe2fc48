#pragma once
// Currency names the kit offers the game for heartbeats (the game may use others).
namespace OrvantSDK {

struct CurrencyNamePresets {
    static constexpr const char* Coins = "coins";
    static constexpr const char* Dollars = "dollars";
    static constexpr const char* Diamonds = "diamonds";
    static constexpr const char* Banknotes = "banknotes";
    static constexpr const char* Stars = "stars";
    static constexpr const char* Hammers = "hammers";
};

}  // namespace OrvantSDK
