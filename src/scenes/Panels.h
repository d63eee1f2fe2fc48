#pragma once
// The game scene's interface: the canvas with its panel stack, the start panel
// (with its settings button), the gameplay panel, the settings screen and the
// rate-us panel as templates the stack creates on demand (with the result
// panels of ResultPanels.h and the duel panel of DuelPanels.h), and the start
// panel's level badges.
#include "engine/scene/Scene.h"

namespace Jolvo::Scenes {

constexpr const char* START_PANEL_TEMPLATE = "UI/StartPanel";
constexpr const char* GAMEPLAY_PANEL_TEMPLATE = "UI/GamePlayPanel";
constexpr const char* SETTINGS_PANEL_TEMPLATE = "UI/SettingsPanel";
constexpr const char* RATE_US_PANEL_TEMPLATE = "UI/RateUsPanel";
// The game's page in the store, which the rate-us panel opens.
constexpr const char* RATE_US_STORE_URL = "https://play.google.com/store/apps/details?id=com.duvevaraz.jolvo";
constexpr const char* LEVEL_NUMBER_BADGE_TEMPLATE = "UI/LevelNumber";
constexpr const char* LEVEL_BOSS_BADGE_TEMPLATE = "UI/LevelAss";

// Registers the panel and badge templates.
void RegisterPanelTemplates();
// Builds the canvas "Canvas" with the panel stack in the scene.
void BuildPanelStack(Engine::Scene& scene);

}  // namespace Jolvo::Scenes
