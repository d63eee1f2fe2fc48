#pragma once
// The gameplay panel's template: the heads-up display shown while the
// character runs (the body-size gauge, the beam arrow, the finish's tap
// prompt, the notification, the idle hint, the praise pop-up, the trolley arrow).
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Jolvo::Scenes {

constexpr const char* GAMEPLAY_PANEL_SETTINGS = "Scenes/GamePlayPanel";

Engine::GameObject* BuildGamePlayPanel(Engine::Scene& scene);

}  // namespace Jolvo::Scenes
