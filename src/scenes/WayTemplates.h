#pragma once
// The object templates of the track's ways and jumps, registered by address:
// the ramps and the raised start floor, and the level objects that hand the
// character a way, a jump or a sneak zone. Each draws itself (simple shapes);
// floors, ramps and beam planks are on the layer "Road". Positions are local
// to the template's root, +z along the track.
//
//   Level/FloorUpper     the raised start's floor, three floor units from the
//                        root (centred like a floor: from -half a unit)
//   Level/RampUp         a slope from the ground at -half a floor unit up to the
//   Level/RampDown       upper floor two units on (and the way down)
//   Obstacles/Pit        JumpObstacle: a take-off trigger 1.5 before the root;
//                        light characters land 10 past the root, heavier ones
//                        lower and 9 past it
//   Obstacles/Hole       HoleJumpObstacle with the same take-off: light
//                        characters jump the hole, heavier ones stick in it
//                        3.5 past the root
//   Obstacles/Ledge      LandJumpObstacle: a solid ledge across the track
//                        with its trigger 2 before it; light characters hop it
//   Obstacles/Beam       BeamObstacle: the entry trigger at the root, a plank
//                        from 1 to 18 past it
//   Obstacles/Drone      DroneObstacle: its trigger at the root, mount 0.5 and
//                        dismount 18 past it, a level below (the root hovers)
//   Obstacles/Trampoline JumpCurveObstacle (Jump) landing 6 past the root,
//                        taken below health 40
//   Obstacles/Slide      JumpCurveObstacle (JumpSlide): the slide chute's entry
//   Obstacles/BeamRotate JumpCurveObstacle (JumpBeams): onto the rolling logs
//   Obstacles/Treadmill  SneakObstacle with an animation speed: a belt 14 long
//                        (Treadmill) that scrolls from the character's entry
//                        (ActivatedLogicObstacle) to its far end
//                        (DeactiveLogicObject)
//
// A segment may set the jump obstacles' forces and threshold by fields
// (_forceJump, _breakingMin, _forceJumpFall). The slide and log entries keep
// their default threshold (_breakHealth), so the character runs over them.
namespace Jolvo::Scenes {

class WayTemplates {
public:
    static void Register();
};

}  // namespace Jolvo::Scenes
