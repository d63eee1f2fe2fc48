#pragma once
// The gym scene's build button and upgrades: the shared build button on the
// location canvas, the reception desk with the administration panel and its
// four rows, and the arena damage and health zones with their rows.
#include "scenes/LocationSceneSettings.h"

class UILocation;
namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Jolvek {
class BuildButtonComponent;
}

namespace Jolvo::Scenes {

// "LocationCanvas/BuildButton" (hidden until the player stands on a spot it can build).
Jolvek::BuildButtonComponent& BuildBuildButton(Engine::GameObject& canvas);
// "ReceptionInfo" at the desk with the receptionist, and the panel
// "LocationCanvas/AdministrationPanel" (rows "Income", "Speed", "Bottles",
// "Cooler", each with "Buy" and "Ads"; "Close"), the gym panel Administration.
void BuildUpgradeDesk(Engine::Scene& scene, const LocationSceneSettings& values, Engine::GameObject& canvas,
                      UILocation& ui);
// "DamageZone" and "HealthZone", each with its row "Row" ("Buy", "Ads"),
// initialised by the always-active panel "UpgradeZones".
void BuildUpgradeZones(Engine::Scene& scene, const LocationSceneSettings& values);

}  // namespace Jolvo::Scenes
