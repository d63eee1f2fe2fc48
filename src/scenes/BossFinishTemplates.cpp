/*
 * Builds the stage of a duel and wires it into a duel component that the caller has already made.
 * An arena calls the stage builder directly; a level's boss finish first makes an ordinary finish,
 * adds its duel and stage to it and then hands the camera to the finish line. Registration reads
 * the settings once and keeps them for each later instantiation. The arena flag decides whether
 * the camera is active from the start and which skin the opponent wears.
 */
#include "scenes/BossFinishTemplates.h"

#include <memory>
#include <type_traits>

#include "duels/FightJolvekSystem.h"
#include "duels/FinishCameraController.h"
#include "duels/FinishLineLogic.h"
#include "duels/JolvekEnemy.h"
#include "duels/JolvekPlayer.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/Recomposer.h"
#include "engine/camera/SmoothPath.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Templates.h"
#include "runner/AssGrow2.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/CharacterSkinController.h"
#include "scenes/LevelLooks.h"
#include "scenes/LevelTemplates.h"
#include "scenes/TemplateParts.h"

namespace Jolvo::Scenes {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;
using Engine::Vector3;

constexpr int FINISH_CAMERA_PRIORITY = 40;
constexpr float FIGHT_POINT_HEIGHT = 1.5f;

// A fighter with its skin (the player's own, or the boss's), body size and blow effect.
template <class Fighter>
Fighter& BuildFighter(Engine::Transform& parent, const char* name, float x, bool mirrored,
                      AnimationsSet animations, const FinishBossSettings& v) {
    // The sign of x also sets the facing below, so the caller passes a negative x for one fighter
    // and a positive one for the other. With 1.5, the player stands at -1.5 turned by -90 degrees
    // and the enemy at 1.5 turned by 90.
    auto* go = GameObject::CreateChild(name, parent);
    go->GetTransform().SetLocalPosition(Vector3(x, 0.0f, v._fightZ));
    // Back to back: each faces away from the other.
    go->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, x < 0.0f ? -90.0f : 90.0f, 0.0f));
    // The fighter's type decides whose skin is loaded: true for the player's own, false for the
    // opponent's.
    auto& skin = TemplateParts::AddSkinLoader(*go, std::is_same_v<Fighter, JolvekPlayer>, animations);
    // Must follow AddSkinLoader: the object is new, and nothing else so far could have given it
    // the bones reference looked up here.
    go->AddComponent<AssGrow2>().SetRigBones(go->GetComponent<CharacterRigBonesReference>());
    auto* fx = GameObject::CreateChild("ButtFX", go->GetTransform());
    fx->GetTransform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    auto& fighter = go->AddComponent<Fighter>();
    fighter._buttFX = &fx->AddComponent<Engine::ParticleSystem>();
    fighter._infoHuman = v._infoHuman;
    fighter._percentWakeHappy = v._percentWakeHappy;
    // Mirroring and the fight point go together: the player gets false and 0, the enemy true and
    // 1.
    fighter._mirrorAssPosition = mirrored;
    fighter._fightPoint = mirrored ? 1 : 0;
    fighter._vibratePunch.SetReference(Engine::AssetReference("Settings/Vibration/MediumImpact"));
    // The condition is resolved at compile time because these two fields belong to the enemy. An
    // ordinary if would have to compile for the player as well.
    if constexpr (std::is_same_v<Fighter, JolvekEnemy>) {
        fighter._skinController = &skin;
        fighter._skinsIds = v._skinsIds;
    }
    return fighter;
}

// A bare transform at a fighter's x and z, raised to FIGHT_POINT_HEIGHT. It is a child of the
// stage and not of the fighter, so it keeps its place when the fighter moves.
Engine::Transform& FightPoint(Engine::Transform& parent, const char* name, float x, float z) {
    auto* point = GameObject::CreateChild(name, parent);
    point->GetTransform().SetLocalPosition(Vector3(x, FIGHT_POINT_HEIGHT, z));
    return point->GetTransform();
}

// One scenery variant: the finish's arch and the crowd beside the track.
FinishABObject Scenery(Engine::Transform& parent, int index, float z, const Color& color) {
    // Index 0 gives A and any other index B. The suffix also goes into the shape names, which
    // keeps the two variants' shapes apart.
    const std::string suffix = index == 0 ? "A" : "B";
    auto* arch = GameObject::CreateChild("Finish" + suffix, parent);
    // The arch stands 4 units farther along the track than the fighters, while the crowd is level
    // with them.
    arch->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, z + 4.0f));
    // One unit wider than the floor, so the beam reaches half a unit past each edge.
    LevelLooks::GiveShape(*arch, PrimitiveType::Box, Vector3(LevelTemplates::FLOOR_WIDTH + 1.0f, 0.5f, 0.5f),
                          Vector3(0.0f, 5.0f, 0.0f), color, "BossArch" + suffix);
    auto* crowd = GameObject::CreateChild("Pedestrian" + suffix, parent);
    crowd->GetTransform().SetLocalPosition(Vector3(-LevelTemplates::FLOOR_WIDTH, 0.0f, z));
    // A box 1.8 high with its centre at 0.9 has its base on the ground.
    LevelLooks::GiveShape(*crowd, PrimitiveType::Box, Vector3(1.0f, 1.8f, 6.0f), Vector3(0.0f, 0.9f, 0.0f),
                          color, "BossCrowd" + suffix);
    return {arch, crowd};
}

}  // namespace

// The objects made here become children of the given transform and so share its lifetime. The duel
// may sit on that same transform's object, as it does in both callers. Its fields are filled near
// the end, once the objects they point to exist.
FinishCameraController& BossFinishTemplates::BuildDuelStage(Engine::Transform& t, FinishType finishType,
                                                            const FinishBossSettings& v, DuelCore& duel,
                                                            bool arena) {
    const bool palm = finishType == FinishType::PalmFight;
    auto& player = BuildFighter<JolvekPlayer>(t, "JolvekPlayer", -v._fightX, false,
                                              palm ? AnimationsSet::Slap : AnimationsSet::Jolvo, v);
    auto& enemy = BuildFighter<JolvekEnemy>(t, "JolvekEnemy", v._fightX, true,
                                            palm ? AnimationsSet::SlapEnemy : AnimationsSet::Jolvo, v);
    // True makes the opponent wear the skin named in the battle record; otherwise one comes from
    // the boss skins given to the fighter.
    enemy.IsSelectedSkin = arena;

    // The finish camera: a cart that carries the finish virtual camera along the path.
    auto* pathObject = GameObject::CreateChild("CameraPath", t);
    auto& path = pathObject->AddComponent<Engine::SmoothPath>();
    std::vector<Engine::PathWaypoint> waypoints;
    for (const Vector3& w : v._cameraWaypoints) waypoints.push_back({w, 0.0f});
    path.SetWaypoints(std::move(waypoints));
    auto* cameraObject = GameObject::CreateChild("FinishCamera", t);
    auto& cart = cameraObject->AddComponent<Engine::DollyCart>();
    cart.SetPath(&path);
    // The cart's position is measured as distance along the path and not in waypoints, so unevenly
    // spaced waypoints do not change its pace.
    cart.SetPositionUnits(Engine::PathPositionUnits::Distance);
    auto& virtualCamera = cameraObject->AddComponent<Engine::VirtualCamera>();
    virtualCamera.SetPriority(FINISH_CAMERA_PRIORITY);
    cameraObject->AddComponent<Engine::Recomposer>();
    auto& cameraController = cameraObject->AddComponent<FinishCameraController>();
    cameraController._dollyCart = &cart;
    cameraController._smoothPath = &path;
    cameraController._virtualCamera = &virtualCamera;
    cameraController._speed = v._cameraSpeed;
    cameraController._durationFight = v._durationFight;
    // In an arena the camera starts itself; on a boss finish the line switches it on.
    cameraController._isInit = arena;
    cameraObject->SetActive(arena);

    duel._jolvekPlayer = &player;
    duel._jolvekEnemy = &enemy;
    duel._finishType = finishType;
    duel._dataFight.SetReference(Engine::AssetReference(FIGHT_SETTINGS));
    duel._fightPointPlayer = &FightPoint(t, "FightPointPlayer", -v._fightX, v._fightZ);
    duel._fightPointEnemy = &FightPoint(t, "FightPointEnemy", v._fightX, v._fightZ);
    // The camera first looks at the player's side. This has to come after the fight point above is
    // made, since it reads the pointer just stored.
    virtualCamera.SetLookAt(duel._fightPointPlayer.Get());
    duel._finishCameraController = &cameraController;
    duel._finishCameraParametsEnemy = v._finishCameraParametsEnemy;
    duel._finishCameraParametsPlayer = v._finishCameraParametsPlayer;
    // The order carries meaning: variant A, yellow, is entry 0 and variant B, violet, is entry 1.
    duel._finishAb = {Scenery(t, 0, v._fightZ, Color(0.95f, 0.75f, 0.2f)),
                      Scenery(t, 1, v._fightZ, Color(0.6f, 0.3f, 0.85f))};
    return cameraController;
}

// LevelTemplates builds the root with its line and track; this function adds the duel and its
// stage to that root and returns it.
GameObject* BossFinishTemplates::BuildBossFinish(const std::string& address, Engine::Scene& scene,
                                                 FinishType finishType, const FinishBossSettings& v) {
    GameObject* root = LevelTemplates::BuildFinish(address, scene);
    Engine::Transform& t = root->GetTransform();
    auto& duel = root->AddComponent<FightJolvekSystem>();
    FinishCameraController& cameraController = BuildDuelStage(t, finishType, v, duel, false);
    // Both lookups may fail, for a finish without such a child or without the logic on it. The
    // finish is still returned, but no line then switches its camera on.
    if (Engine::Transform* line = t.Find("FinishLine"))
        if (auto* logic = line->GetGameObject().GetComponent<FinishLineLogic>()) {
            logic->_finishCameraController = &cameraController;
            // Taken from the camera controller, so the line lays out the very path that the cart
            // follows.
            logic->_cameraPath = cameraController._smoothPath.Get();
            logic->_pointWayCamera = v._pointWayCamera;
        }
    return root;
}

void BossFinishTemplates::RegisterBossFinish(const std::string& address, FinishType finishType) {
    // Loaded here once, so the content path must be set before registration. Later changes to the
    // file show up only after registering again.
    auto v = std::make_shared<const FinishBossSettings>(
        TemplateParts::LoadSettings<FinishBossSettings>(BossFinishTemplates::SETTINGS));
    // The address is copied and the settings are shared into the builder, because it runs long
    // after this call and its arguments are gone.
    Engine::Templates::Register(address, [address, finishType, v](Engine::Scene& scene) {
        return BuildBossFinish(address, scene, finishType, *v);
    });
}

}  // namespace Jolvo::Scenes
