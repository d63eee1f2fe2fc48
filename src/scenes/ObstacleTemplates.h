#pragma once
// The blocking and breaking obstacles' object templates, registered by
// address (code: their shapes; the segments set their thresholds and other
// fields by name, see ILevelObjectFields). Each is a root carrying the
// obstacle and its trigger box, so switching the root off removes the
// obstacle; what it draws comes from LevelLooks by address.
//
//   Obstacles/Cheese       ChesseHoleObstacle, one lane wide
//   Obstacles/Spinner      SpinnerObstacle, one lane wide
//   Obstacles/WallIron     WallIronObstacle, one lane wide
//   Obstacles/BrickWall    ChunkWellObstacle in front of a breakable barrier
//                          (DestructionManager) across the track; its chunks
//                          are Obstacles/BrickChunk and Obstacles/BrickChunkSmall
//   Obstacles/Gate         GatesObstacle, a gate of two panels across a lane
//   Obstacles/DeadZone     DeadlyObstacle, a trigger under a pit (with a solid
//                          floor that catches the barrier's chunks)
//   Obstacles/SlideMarker  SlideObstacle
//   Obstacles/BeamBlock    BeamsRotate: a solid block that a light character's
//                          contact switches off
//   Obstacles/HideBox      HideObjectObstacle: a box that slides away
//   Scenery/Windmill       RotateObjects over a SendGameCommand and its mover
//   Scenery/Lift           ActivationTrigger: the character's entry starts its mover
//   Scenery/NotOnAndroid   DisableOnIosAndroid (off on Android)
//   Effects/HitWall        the wall-hit particle burst (GameAssets.HitWall)
//
// Adding an obstacle template: a builder below and a line in Register; its
// row in LevelLooks for its look.

#include "engine/math/Vector3.h"

class GameAssets;
class SendGameCommand;

namespace Engine {
class BoxCollider;
class GameObject;
}  // namespace Engine

namespace Jolvo::Scenes {

class ObstacleTemplates {
public:
    static constexpr const char* HIT_WALL = "Effects/HitWall";
    static constexpr const char* BRICK_CHUNK = "Obstacles/BrickChunk";
    static constexpr const char* BRICK_CHUNK_SMALL = "Obstacles/BrickChunkSmall";

    static void Register();
    // Sets the wall-hit effect on GameAssets.
    static void SetGameAssets(GameAssets& assets);
    // A box collider of that size and centre on the object (a trigger or solid).
    static Engine::BoxCollider& AddBox(Engine::GameObject& object, Engine::Vector3 size,
                                       Engine::Vector3 center, bool trigger);
    // A mover (SimpleTranslator by `offset` over `duration` s) on the object
    // with its command receiver, and the one-shot sender that starts it.
    static SendGameCommand& AddCommandedMover(Engine::GameObject& object, Engine::Vector3 offset,
                                              float duration);
};

}  // namespace Jolvo::Scenes
