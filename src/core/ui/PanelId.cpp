/*
 * Turns a panel's number into its name, which UI::ShowPanel writes to the trace.
 */
#include "core/ui/PanelId.h"

namespace Modules::UI {

// The numbers must stay in step with PANEL_ID_LIST. An unlisted id such as 10 takes the default
// branch, so the result is never null, and the literals need no freeing.
const char* PanelIdName(int id) {
    switch (id) {
        case 0:
            return "Loading";
        case 1:
            return "StartPanel";
        case 2:
            return "GamePlayPanel";
        case 3:
            return "WinPanel";
        case 4:
            return "LosePanel";
        case 5:
            return "FightJolvek";
        case 6:
            return "Store";
        case 7:
            return "WinGate";
        case 8:
            return "Prize";
        case 9:
            return "RateUs";
        case 11:
            return "Location";
        case 12:
            return "Fade";
        case 13:
            return "FinishUpgrades";
        case 14:
            return "TryNewSkin";
        case 15:
            return "TryNewSkinBuy";
        case 16:
            return "Settings";
        default:
            return "";
    }
}

}  // namespace Modules::UI
