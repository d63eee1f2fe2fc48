#pragma once
// The prize screen of the game scene (Prize), as templates the panel stack
// creates on demand: the screen and its three chest kinds. Tunable values come
// from Scenes/PrizePanel.
namespace Jolvo::Scenes {

constexpr const char* PRIZE_PANEL_TEMPLATE = "UI/PrizePanel";
constexpr const char* PRIZE_COINS_TEMPLATE = "UI/PrizeChestCoins";
constexpr const char* PRIZE_HAMMERS_TEMPLATE = "UI/PrizeChestHammers";
constexpr const char* PRIZE_SKIN_TEMPLATE = "UI/PrizeChestSkin";
constexpr const char* PRIZE_PANEL_SETTINGS = "Scenes/PrizePanel";

void RegisterPrizePanelTemplates();

}  // namespace Jolvo::Scenes
