#pragma once
// The glass obstacles' object templates, registered by address. Their pieces
// are kinematic bodies on the layer "Glass", which the character's body does
// not collide with (it stands on the floor glass's own floor collider).
//
//   Obstacles/Glass      FloorGlassObstacle over a floor unit (7.94 long,
//                        centred on the root): its trigger, its floor collider
//                        on the road layer and the pane (Glass) of 5 x 8
//                        pieces; crack steps 0, 5, 10, 15, 20, 25; the
//                        character falls through from weight 20 (`_maxWeight`)
//   Obstacles/GlassWall  WallGlassObstacle and Glass_Vertical across the
//                        track: the pane, the 4 x 3 pieces (off until the
//                        burst) and the burst effect; weight 4 (`_breakingMin`)
//                        punches through
namespace Jolvo::Scenes {

class GlassTemplates {
public:
    static void Register();
};

}  // namespace Jolvo::Scenes
