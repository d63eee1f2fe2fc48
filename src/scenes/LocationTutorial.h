#pragma once
// The gym tutorial's scene objects: "CameraTutorialMeta" with its four shot
// cameras ("TutorialCameraFridge", "TutorialCameraWaterMachine",
// "TutorialCameraMiniGame", "TutorialCameraUpgrade": inactive virtual
// cameras), the pointer "LocationCanvas/QuestPointer" (its "Pointer" and the
// arrow image on it) aimed at the tutorial zone and machine, the first exit
// door, the fridge, the water machine, the assistant's hire area, the arena
// zone and "UpgradePoint", and the move hint "LocationCanvas/TutorialMove".
#include "scenes/LocationTutorialSettings.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
class CameraTutorialMeta;

class GameHandleMeta;
namespace Jolvek {
class LocationComponent;
}

namespace Jolvo::Scenes {

// Built after the gym's buildings, exits, arena zone and guest layout, whose objects it aims at.
// Returns the shots' director (its four virtual camera objects).
CameraTutorialMeta& BuildGymTutorial(Engine::Scene& scene, const LocationTutorialSettings& values,
                                     Engine::GameObject& canvas, const GameHandleMeta& meta,
                                     const Jolvek::LocationComponent& location);

}  // namespace Jolvo::Scenes
