#pragma once
// The game scene's screens. 10 is not used.
namespace Modules::UI {

enum class PanelId {
    Loading = 0,
    StartPanel = 1,
    GamePlayPanel = 2,
    WinPanel = 3,
    LosePanel = 4,
    FightJolvek = 5,
    Store = 6,
    WinGate = 7,
    Prize = 8,
    RateUs = 9,
    Location = 11,
    Fade = 12,
    FinishUpgrades = 13,
    TryNewSkin = 14,
    TryNewSkinBuy = 15,
    Settings = 16,
};

// The name of an id ("StartPanel"), or its number as text for other values.
const char* PanelIdName(int id);

}  // namespace Modules::UI
