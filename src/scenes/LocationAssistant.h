#pragma once
// The gym scene's assistant corner: the assistant (its body, agent, animator,
// carried bottles, hire widget with its tap area, tablet, floor effect and
// remaining-time widget), its desk with the hire zone, the hire panel with its
// free badge, the hire hint's finger, and the gym panel that pays the
// assistant's earnings while the player was away.
#include "scenes/LocationSceneSettings.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

class AuPair;
class UILocation;

namespace Jolvo::Scenes {

// "AuPair" (patrolling `_auPairGoals`, home at "AssistantDesk" on
// `_auPairPosition`), "LocationCanvas/BuyAssistancePanel",
// "AssistantFinger" and "LocationCanvas/AssistancePanel" (the Assistance
// panel of `ui`).
AuPair& BuildAssistant(Engine::Scene& scene, const LocationSceneSettings& values, Engine::GameObject& canvas,
                       UILocation& ui);

}  // namespace Jolvo::Scenes
