#pragma once
// The game scene's screens. 10 is not used.
#include "engine/core/EnumNames.h"

namespace Modules::UI {

#define PANEL_ID_LIST(X)  \
    X(Loading, 0)         \
    X(StartPanel, 1)      \
    X(GamePlayPanel, 2)   \
    X(WinPanel, 3)        \
    X(LosePanel, 4)       \
    X(FightJolvek, 5)     \
    X(Store, 6)           \
    X(WinGate, 7)         \
    X(Prize, 8)           \
    X(RateUs, 9)          \
    X(Location, 11)       \
    X(Fade, 12)           \
    X(FinishUpgrades, 13) \
    X(TryNewSkin, 14)     \
    X(TryNewSkinBuy, 15)  \
    X(Settings, 16)
ENGINE_ENUM_WITH_NAMES(PanelId, PANEL_ID_LIST)

// The name of an id ("StartPanel"); empty for other values.
inline const char* PanelIdName(int id) {
    return Engine::EnumValueName(PanelId(id));
}

}  // namespace Modules::UI
