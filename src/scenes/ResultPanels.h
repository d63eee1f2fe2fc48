#pragma once
// The result panels of the game scene, as templates the panel stack creates on
// demand: the win panel (WinPanel), the lose panel (LosePanel) and the
// boss-win panel with its bonus gate (WinGate). Their tunable values come from
// Scenes/ResultPanels.
namespace Jolvo::Scenes {

constexpr const char* WIN_PANEL_TEMPLATE = "UI/WinPanel";
constexpr const char* LOSE_PANEL_TEMPLATE = "UI/LosePanel";
constexpr const char* WIN_GATE_PANEL_TEMPLATE = "UI/WinGatePanel";
constexpr const char* RESULT_PANELS_SETTINGS = "Scenes/ResultPanels";

void RegisterResultPanelTemplates();

}  // namespace Jolvo::Scenes
