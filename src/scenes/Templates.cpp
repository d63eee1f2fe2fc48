// The object templates of the game scene: the player character and the
// placeholder levels (a hand-made level holds a LevelController in Custom mode,
// its start and finish points and the spawn point tagged "Respawn"; the level
// assembly fills in segments and the finish).
#include <string>

#include "core/flow/LevelController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/Scenes.h"
#include "runner/skins/SkinRigTemplates.h"

namespace Jolvo::Scenes {
namespace {

Engine::GameObject* BuildLevel(Engine::Scene& scene, const std::string& name, LevelType type,
                               Engine::Vector3 respawn, float finishZ) {
    using Engine::GameObject;
    auto* root = GameObject::Create(name, &scene);
    auto& controller = root->AddComponent<LevelController>();
    controller._levelType = type;
    auto* start = GameObject::CreateChild("PointStart", root->GetTransform());
    auto* finish = GameObject::CreateChild("PointFinish", root->GetTransform());
    finish->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 0.0f, finishZ));
    controller._pointStart = &start->GetTransform();
    controller._pointFinish = &finish->GetTransform();
    auto* spawn = GameObject::CreateChild("Respawn", root->GetTransform());
    spawn->SetTag("Respawn");
    spawn->GetTransform().SetLocalPosition(respawn);
    return root;
}

}  // namespace

void RegisterTemplates() {
    // The skins' rigs are content: one template per rig address of the catalogue.
    SkinRigTemplates::RegisterSkinRigTemplates();
    RegisterPlayerTemplate();
    Engine::Templates::Register("Levels/Level_01", [](Engine::Scene& scene) {
        return BuildLevel(scene, "Level_01", LevelType::Custom, Engine::Vector3(0.0f, 0.0f, 0.0f), 120.0f);
    });
    Engine::Templates::Register("Levels/Level_02", [](Engine::Scene& scene) {
        return BuildLevel(scene, "Level_02", LevelType::Custom, Engine::Vector3(0.0f, 0.0f, 2.0f), 160.0f);
    });
    Engine::Templates::Register(LEVEL_AUTO_GENERATE_TEMPLATE, [](Engine::Scene& scene) {
        return BuildLevel(scene, "LevelAutoGenerate", LevelType::AutoGenerate,
                          Engine::Vector3(0.0f, 0.0f, 0.0f), 0.0f);
    });
}

}  // namespace Jolvo::Scenes
