#pragma once
// The multiplier finish as object templates (values from content:
// Scenes/FinishMultiplier, FinishMultiplierSettings). The finish, along the
// track from its start: the slow-down trigger (FinishStartLogic) at its near
// end, a run-up floor, the finish enemy (EnemyPunchFinishObstacle with its
// skin loader, curve flight and enemy camera), the win detector
// (FinishAltertativeLogic, which also switches the finish effects on), the
// multiplier floors (FinishFlorGenerator over two alternating floor templates)
// and the wall layer (BarriersAddedFinish, the walls in the middle of their
// floors).
//
// A floor template: a trigger volume over the floor carrying FinishFactory and
// its look, its solid floor on the layer "Road" and its label. A wall
// template: a solid wall carrying BarrierFinish.
#include <string>

#include "engine/scene/GameObject.h"
#include "scenes/FinishMultiplierSettings.h"

namespace Jolvo::Scenes {

class MultiplierFinishTemplates {
public:
    static constexpr const char* SETTINGS = "Scenes/FinishMultiplier";
    static constexpr const char* FLOOR_A = "Finish/FloorMultiplier_A";
    static constexpr const char* FLOOR_B = "Finish/FloorMultiplier_B";
    static constexpr const char* WALL = "Finish/BarrierFinish";
    static constexpr const char* WALL_FAKE = "Finish/BarrierFinishFake";

    // Registers the multiplier finish under `address` with its floor and wall templates.
    static void RegisterMultiplierFinish(const std::string& address);
    // Builds it with the values read now.
    static Engine::GameObject* BuildMultiplierFinish(const std::string& address, Engine::Scene& scene);
    static Engine::GameObject* BuildMultiplierFinish(const std::string& address, Engine::Scene& scene,
                                                     const FinishMultiplierSettings& values);
};

}  // namespace Jolvo::Scenes
