#pragma once
// The duel panel (PanelId FightJolvek) as a template the panel stack creates
// when a duel starts (values from content: Scenes/FightJolvek,
// FightPanelSettings): both fighters' portraits, health bars and labels, the
// stock damage labels and the boss's name (FightJolvekPanel), the power gate
// (FightGate: the arrow over the coloured sectors, the value under the arrow
// and a screen-wide tap button "FightGate/Menu/Tap" that stops the arrow) and
// the aiming ring (AimController: the crosshair, its dot and guide lines, the
// hints and the target ring). The duel opens the control of its kind.
#include "engine/scene/GameObject.h"
#include "scenes/FightPanelSettings.h"

namespace Jolvo::Scenes {

constexpr const char* FIGHT_JOLVEK_PANEL_TEMPLATE = "UI/FightJolvek";
constexpr const char* FIGHT_PANEL_SETTINGS = "Scenes/FightJolvek";

void RegisterDuelPanelTemplates();
Engine::GameObject* BuildFightJolvekPanel(Engine::Scene& scene, const FightPanelSettings& values);

}  // namespace Jolvo::Scenes
