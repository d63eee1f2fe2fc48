#pragma once
// The hand-made levels and their segments are content, built by one generic
// builder. A level file (content/assets/<level address>.json):
//   {"name": "Level_01", "raisedStart": false, "segments": ["Segments/Start_Ground", ...]}
// A segment file (content/assets/<segment address>.json):
//   {"type": "Eats", "length": 2, "assHealth": 3, "startEntrance": "Center",
//    "endEntrance": "Center", "isAfterSegmentConnect": true,
//    "objects": [{"template": "Pickups/Burger", "position": [0, 0, 4],
//                 "rotation": [0, 90, 0], "fields": {"_count": 2}}]}
// Every level address of the level lists becomes a template: a level object
// with a LevelController in Custom mode, its start point (raised to the upper
// floor for a raised start), the spawn point tagged "Respawn" at the start,
// its segments laid end to end by SegmentTrack (the rule the level controller
// lays by) and its finish point past the last one.
// Each segment address becomes a template with its SegmentLevel card and its
// objects. An object whose template is not registered is logged once per
// address and left out; a segment that cannot be read is logged with the
// level's name and skipped; a level file that cannot be read gives a level
// with only its start, spawn and finish points.
//
// The road is content too: a segment lays its own floors, each a FLOOR_TEMPLATE
// object (one floor unit long, centred on its position, its top at the
// position's height, on the layer "Road"). The multiplier finish is
// MultiplierFinishTemplates'; a boss finish is so far its line (a trigger
// carrying FinishLineLogic at the finish's position) and a floor track past it.
#include <string>
#include <vector>

#include "core/flow/LevelController.h"
#include "engine/scene/GameObject.h"

namespace Jolvo::Scenes {

class LevelTemplates {
public:
    static constexpr const char* FLOOR_TEMPLATE = "Level/Floor";
    static constexpr float FLOOR_LENGTH = LevelController::OFFSET_FLOOR_Z;
    // Wider than the side clamps plus the character's radius.
    static constexpr float FLOOR_WIDTH = 5.0f;
    static constexpr float FLOOR_THICKNESS = 1.0f;
    static constexpr float FINISH_TRACK_LENGTH = 3.0f * LevelController::OFFSET_FLOOR_Z;
    static constexpr float FINISH_LINE_HEIGHT = 3.0f;
    static constexpr float FINISH_LINE_DEPTH = 0.5f;

    // The finishes, in GameAssets.Finish order: multiplier, boss 1, boss 2.
    static const std::vector<std::string>& FinishTemplates();

    // Registers the finishes and every level of the level lists with its segments;
    // the count of level templates registered.
    static int RegisterLevelTemplates();
    // Registers one level (reading its file when it is built) and the segments it names.
    static void RegisterLevel(const std::string& address);
    // Registers every segment the level generator's settings asset names (start
    // segments, connectors, catalogue) that is not a template yet; the count registered.
    static int RegisterGeneratorSegments(const std::string& configAddress);
    // Registers one segment from its file; false (logged) when it cannot be read.
    static bool RegisterSegment(const std::string& address);
    // A floor piece of the length (z), centred on its position, its top at y 0.
    static Engine::GameObject* BuildFloor(Engine::Scene& scene, Engine::Transform* parent, float length);
    // A finish's line (FinishLineLogic) at its root and the track past it (the boss finishes build on it).
    static Engine::GameObject* BuildFinish(const std::string& address, Engine::Scene& scene);
    // Forgets the missing objects and unreadable segments already logged (tests).
    static void ResetLoggedMissing();
};

}  // namespace Jolvo::Scenes
