// The object templates of the game scene: the player character, the skins'
// rigs, the pickups, the obstacles, the rivals, the hand-made levels built from content (LevelTemplates) and
// the generated level, the gym's guest and the league board's row.
#include <string>

#include "core/flow/LevelController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/vendor/AnalyticsSdks.h"
#include "kit/core/DebugOverlay.h"
#include "runner/skins/SkinRigTemplates.h"
#include "scenes/ArenaRatingBoard.h"
#include "scenes/FanTemplates.h"
#include "scenes/GlassTemplates.h"
#include "scenes/LevelTemplates.h"
#include "scenes/LocationScene.h"
#include "scenes/ObstacleTemplates.h"
#include "scenes/PickupTemplates.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/RivalTemplates.h"
#include "scenes/Scenes.h"
#include "scenes/WayTemplates.h"

namespace Jolvo::Scenes {
namespace {

// The generated level: a LevelController in AutoGenerate mode with its start
// and finish points and the spawn point tagged "Respawn" at the start.
Engine::GameObject* BuildGeneratedLevel(Engine::Scene& scene) {
    using Engine::GameObject;
    auto* root = GameObject::Create("LevelAutoGenerate", &scene);
    auto& controller = root->AddComponent<LevelController>();
    controller._levelType = LevelType::AutoGenerate;
    auto* start = GameObject::CreateChild("PointStart", root->GetTransform());
    auto* finish = GameObject::CreateChild("PointFinish", root->GetTransform());
    controller._pointStart = &start->GetTransform();
    controller._pointFinish = &finish->GetTransform();
    GameObject::CreateChild("Respawn", root->GetTransform())->SetTag("Respawn");
    return root;
}

}  // namespace

void RegisterTemplates() {
    // The skins' rigs are content: one template per rig address of the catalogue.
    SkinRigTemplates::RegisterSkinRigTemplates();
    RegisterPlayerTemplate();
    // The pickups and obstacles before the segments that place them.
    PickupTemplates::Register();
    ObstacleTemplates::Register();
    WayTemplates::Register();
    FanTemplates::Register();
    GlassTemplates::Register();
    // The rivals too (after the skins' rigs, which they are built from).
    RivalTemplates::Register();
    // The hand-made levels of the level lists, their segments and the finishes are content.
    LevelTemplates::RegisterLevelTemplates();
    LevelTemplates::RegisterGeneratorSegments(LEVEL_SEGMENTS_CONFIG);
    Engine::Templates::Register(LEVEL_AUTO_GENERATE_TEMPLATE, BuildGeneratedLevel);
    // The gym's guest.
    RegisterLocationTemplates();
    // The league board's row.
    RegisterArenaRatingTemplates();
    // The objects the analytics SDKs ship with the game ("AppMetrica", "GameAnalytics").
    Engine::Vendor::AnalyticsSdks::RegisterTemplates();
    // The kit's debug overlay (its button destroys itself outside development builds).
    OrvantSDK::DebugOverlay::RegisterTemplates();
}

}  // namespace Jolvo::Scenes
