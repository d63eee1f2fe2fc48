#pragma once
// The gym scene's player and ways out: the gym player with its on-screen
// stick, carried bottle stack and bars, the two linked exit doors and the
// back button.
#include "scenes/LocationSceneSettings.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Jolvo::Scenes {

// "PlayerMeta" (a character controller with PlayerMetaController, PlayerView,
// "Facing" and the nested stack "Bottles/Bottle_0/..."), the stick
// "LocationCanvas/Joystick" (with "Handle") and the bars "LocationCanvas/PlayerBars".
Engine::GameObject& BuildGymPlayer(Engine::Scene& scene, const LocationSceneSettings& values,
                                   Engine::GameObject& canvas);
// "ExitDoor_1" and "ExitDoor_2" (trigger volumes, each linked to the other, with
// their animator, glow, finger and step objects) and "LocationCanvas/BackButton".
void BuildGymExits(Engine::Scene& scene, const LocationSceneSettings& values, Engine::GameObject& canvas);

}  // namespace Jolvo::Scenes
