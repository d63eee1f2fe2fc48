#pragma once
// The boss finishes as object templates (values from content: Scenes/FinishBoss,
// FinishBossSettings): "Finish/FinishBoss_1" ends the level in a butt duel
// (the power gate), "Finish/FinishBoss_2" in a palm duel (the aiming ring).
// A boss finish, from its line along the track: the line (FinishLineLogic,
// which lays the camera path out and starts the finish camera), the track,
// the two fighters side by side (JolvekPlayer hidden until the line is
// crossed, JolvekEnemy with the boss skins), their fight points, the finish
// camera (FinishCameraController on the cart that carries the finish virtual
// camera along its path, switched on by the line), two scenery variants and
// the duel itself (FightJolvekSystem).
#include <string>

#include "duels/DuelCore.h"
#include "duels/FinishCameraController.h"
#include "duels/FinishType.h"
#include "engine/scene/GameObject.h"
#include "scenes/FinishBossSettings.h"

namespace Jolvo::Scenes {

class BossFinishTemplates {
public:
    static constexpr const char* SETTINGS = "Scenes/FinishBoss";
    static constexpr const char* FIGHT_SETTINGS = "Settings/FightJolvekSettings";

    // Registers the boss finish of the duel kind under `address`.
    static void RegisterBossFinish(const std::string& address, FinishType finishType);
    static Engine::GameObject* BuildBossFinish(const std::string& address, Engine::Scene& scene,
                                               FinishType finishType, const FinishBossSettings& values);
    // A duel's stage under `parent`: the two fighters (an arena's opponent
    // wears the battle record's skin), their fight points, the finish camera
    // (an arena's starts itself on its first frame) and the scenery variants,
    // wired into the duel.
    static FinishCameraController& BuildDuelStage(Engine::Transform& parent, FinishType finishType,
                                                  const FinishBossSettings& values, DuelCore& duel,
                                                  bool arena);
};

}  // namespace Jolvo::Scenes
