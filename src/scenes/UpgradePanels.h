#pragma once
// The upgrades of the game scene's interface: the start panel's two upgrade
// buttons (push force and walls) under their PumpingManager, and the
// finish-upgrade panel (FinishUpgrades) as a template the panel stack creates
// on demand.
#include "engine/scene/GameObject.h"

namespace Jolvo::Scenes {

constexpr const char* FINISH_UPGRADES_PANEL_TEMPLATE = "UI/FinishUpgradesPanel";

// Adds "Pumping" with the two upgrade buttons to the start panel's root.
void AddStartUpgrades(Engine::GameObject& startPanel);
// Registers the finish-upgrade panel and hands the hub its offer test.
void RegisterUpgradePanelTemplates();

}  // namespace Jolvo::Scenes
