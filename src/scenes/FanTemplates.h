#pragma once
// The object templates of the level objects that act on the character without
// the obstacle contracts, registered by address (code: their shapes; a segment
// sets the fields each component names). Positions are local to the root, +z
// along the track once placed.
//
//   Obstacles/Fan          FanObstacle: the fan and its wind zone, 5 long in
//                          front of it (along its own z), 3 wide
//   Obstacles/FanDown      FanDownObstacle hovering 4 above the track: its zone
//                          reaches the floor 1 before the root; under the root
//                          the hit (a fall-fan jump, taken below health 9,
//                          landing 3 on) and the trampoline (a fan jump landing
//                          8 on), one of which the fan switches off
//   Obstacles/VerticalWall VerticalWallObstacle: walls narrowing the lane over
//                          8 from the root
//   Obstacles/Conveyor     TreadmillEats: a belt from 2 to 20 on whose path
//                          carts (Level/TreadmillCart) carry burgers and
//                          broccoli toward the character; its trigger at the
//                          near end removes them
//   Level/TreadmillCart    the path cart (a kinematic body)
//   Level/Platform         Platform on a slab of the road that slides 1.5
//                          sideways over 2 s once the character steps on
namespace Jolvo::Scenes {

class FanTemplates {
public:
    static constexpr const char* TREADMILL_CART = "Level/TreadmillCart";
    static void Register();
};

}  // namespace Jolvo::Scenes
