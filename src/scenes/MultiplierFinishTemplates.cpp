/*
 * Assembles the finish stretch of a duel as object templates, laid out along z from its near end.
 * Registration reads the settings once and shares them among the floor, wall and finish templates.
 * The finish itself contains no floors or walls: it only gives their template addresses to a
 * generator and a wall layer, so those templates must be registered before these two create
 * anything. The enemy, detector and triggers are built directly, and the detector is also passed
 * to the floor generator. Layers have to be defined before building, since several parts are put
 * on them.
 */
#include "scenes/MultiplierFinishTemplates.h"

#include <algorithm>
#include <memory>

#include "duels/BarrierFinish.h"
#include "duels/BarriersAddedFinish.h"
#include "duels/EnemyPunchFinishObstacle.h"
#include "duels/FinishAltertativeLogic.h"
#include "duels/FinishFXActivated.h"
#include "duels/FinishFactory.h"
#include "duels/FinishFlorGenerator.h"
#include "duels/FinishStartLogic.h"
#include "duels/JumpCurveLogic.h"
#include "duels/StencilFinishActive.h"
#include "engine/anim/Material.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"
#include "engine/ui/TextMesh.h"
#include "runner/AssGrow2.h"
#include "runner/JumpFx.h"
#include "runner/obstacles/DestructionManager.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/CharacterSkinController.h"
#include "scenes/FinishMultiplierSettings.h"
#include "scenes/GameLayers.h"
#include "scenes/LevelLooks.h"
#include "scenes/LevelTemplates.h"
#include "scenes/ObstacleTemplates.h"
#include "scenes/TemplateParts.h"

namespace Jolvo::Scenes {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;
using Engine::Vector3;

constexpr float ENEMY_PRIORITY = 30.0f;
// The run-up, the triggers and the floors share this width, so a character on the track cannot
// pass a trigger at its side.
constexpr float WIDTH = LevelTemplates::FLOOR_WIDTH;
constexpr float TRIGGER_DEPTH = 0.5f;
constexpr float TRIGGER_HEIGHT = 4.0f;
const Color WALL_COLOR(0.72f, 0.27f, 0.18f);

using Values = std::shared_ptr<const FinishMultiplierSettings>;

// The settings, or their fallbacks when the file cannot be read (logged by the load).
Values LoadValues() {
    // The values are constant and shared, so several templates can hold them without a copy each.
    return std::make_shared<const FinishMultiplierSettings>(
        TemplateParts::LoadSettings<FinishMultiplierSettings>(MultiplierFinishTemplates::SETTINGS));
}

// The root lies at the near edge of the piece and everything is centred half a length further on.
// A piece 4 long therefore covers z 0 to 4, and the next one can be placed exactly 4 further
// along.
GameObject* BuildFloorPiece(Engine::Scene& scene, const FinishMultiplierSettings& v, int look) {
    const float length = v._offsetFinish.z;
    auto* root = GameObject::Create("FloorMultiplier", &scene);
    ObstacleTemplates::AddBox(*root, Vector3(WIDTH, v._floorTriggerHeight, length),
                              Vector3(0.0f, v._floorTriggerHeight / 2.0f, length / 2.0f), true);
    // The look wraps around the colour list: with three colours look 1 takes the second, and with
    // one colour both looks take the same. The check for an empty list also keeps the remainder
    // from dividing by zero.
    const Color color = v._floorColors.empty() ? Color(0.35f, 0.55f, 0.95f)
                                               : v._floorColors[size_t(look) % v._floorColors.size()];
    // The visible slab is 2% shorter than the piece, so a seam shows between neighbours: at length
    // 5 it is 4.9 long and the seam is 0.1. The colliders keep the full length, so there is no gap
    // to fall into. The slab's top lies at height 0.
    LevelLooks::GiveShape(
        *root, PrimitiveType::Box, Vector3(WIDTH, LevelLooks::FLOOR_THICKNESS, length * 0.98f),
        Vector3(0.0f, -LevelLooks::FLOOR_THICKNESS / 2.0f, length / 2.0f), color, "FinishFloor");
    // A layer belongs to a whole object, so the solid floor needs its own child to be on the road
    // layer while the trigger on the root is not.
    auto* ground = GameObject::CreateChild("Ground", root->GetTransform());
    ground->SetLayer(GameLayers::ROAD);
    ObstacleTemplates::AddBox(*ground, Vector3(WIDTH, LevelTemplates::FLOOR_THICKNESS, length),
                              Vector3(0.0f, -LevelTemplates::FLOOR_THICKNESS / 2.0f, length / 2.0f), false);
    auto* label = GameObject::CreateChild("Multiplier", root->GetTransform());
    // Lifted slightly above the floor so that the text does not flicker against the surface.
    label->GetTransform().SetLocalPosition(Vector3(0.0f, 0.02f, length / 2.0f));
    auto& text = label->AddComponent<Engine::TextMesh>();

    auto& floor = root->AddComponent<FinishFactory>();
    floor.SetMultiplierText(&text);
    // This piece gets a material of its own, so changing it does not touch the other floors.
    auto lit = std::make_shared<Engine::Material>("FinishFloorLit");
    lit->SetColor(v._floorLitColor);
    floor.SetMaterialsFloor({lit});
    floor.SetBlink(v._durationBlink, v._multiplayBlink, v._blinkCurve);
    return root;
}

// A breakable wall: a rigid body held in place whose children mark where its
// chunks go (the top row small ones); the finish's hit reaction comes first.
GameObject* BuildWall(Engine::Scene& scene, const FinishMultiplierSettings& v, const char* name) {
    auto* root = GameObject::Create(name, &scene);
    // Half the height, so the wall stands on its root's origin and does not sink into the floor.
    const Vector3 center(0.0f, v._wallSize.y / 2.0f, 0.0f);
    auto& body = root->AddComponent<Engine::Rigidbody>();
    body.SetMass(v._wallMass);
    // The body is not kinematic, so without the frozen axes gravity and hits would move the whole
    // wall.
    body.SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
    ObstacleTemplates::AddBox(*root, v._wallSize, center, false);
    LevelLooks::GiveShape(*root, PrimitiveType::Box, v._wallSize, center, WALL_COLOR, name);
    root->AddComponent<BarrierFinish>().SetVibrationConfigComplete(
        Engine::AssetReference("Settings/Vibration/HeavyImpact"));
    // The size is cut down to whole numbers, one mark to a unit of width and height, and at least
    // one each way. A wall 4.6 wide and 2.5 high gets 4 columns and 2 rows.
    const int columns = std::max(1, int(v._wallSize.x)), rows = std::max(1, int(v._wallSize.y));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            auto* mark = GameObject::CreateChild("Chunk", root->GetTransform());
            // Marks lie at the centres of unit cells counted from the left edge and the floor. At
            // width 4 the columns fall at -1.5, -0.5, 0.5 and 1.5.
            mark->GetTransform().SetLocalPosition(
                Vector3(-v._wallSize.x / 2.0f + 0.5f + float(column), 0.5f + float(row), 0.0f));
            // In a wall with a single row, that row is also the top one, so all its marks are
            // small.
            if (row == rows - 1) mark->SetTag(DestructionManager::SMALL_TAG);
        }
    auto& barrier = root->AddComponent<DestructionManager>();
    barrier.replacer = Engine::AssetReference(ObstacleTemplates::BRICK_CHUNK);
    barrier.replacerSmall = Engine::AssetReference(ObstacleTemplates::BRICK_CHUNK_SMALL);
    return root;
}

// Builds the enemy under the finish, with its camera beside it. The parts are made first and
// handed to EnemyPunchFinishObstacle at the end, because the obstacle needs pointers to all of
// them.
GameObject& BuildEnemy(Engine::Transform& parent, const FinishMultiplierSettings& v) {
    auto* enemy = GameObject::CreateChild("EnemyPunchFinish", parent);
    enemy->SetTag(FinishAltertativeLogic::ENEMY_TAG);
    enemy->SetLayer(GameLayers::ENEMY);
    enemy->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, v._enemyZ));
    // Half a turn, so the enemy faces the character coming along the track.
    enemy->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    enemy->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    ObstacleTemplates::AddBox(*enemy, Vector3(1.0f, 2.0f, 0.8f), Vector3(0.0f, 1.0f, 0.0f), true);

    // This has to run before the next two lines. They use the bone reference and the "Model" child
    // without a null check and rely on the loader having created both.
    auto& skin = TemplateParts::AddSkinLoader(*enemy, false, AnimationsSet::Action);
    auto& rigBones = *enemy->GetComponent<CharacterRigBonesReference>();
    auto* model = &enemy->GetTransform().Find("Model")->GetGameObject();
    auto& arc = enemy->AddComponent<JumpFx>();
    arc.SetYAnimation(v._jumpArc);
    auto& jump = enemy->AddComponent<JumpCurveLogic>();
    jump.SetHeightOffset(v._heightOffset);

    // The camera follows this point and not the enemy's origin at its feet. At height 1 it is the
    // middle of the enemy's box, which is 2 high.
    auto* lookAt = GameObject::CreateChild("LookAt", enemy->GetTransform());
    lookAt->GetTransform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    // The camera hangs under the finish and not under the enemy, so the enemy's half turn and its
    // flight do not carry it along; it follows through its target alone.
    auto* camera = GameObject::CreateChild("EnemyCamera", parent);
    camera->GetTransform().SetRotation(Engine::Quaternion::Euler(v._enemyCameraRotation));
    auto& virtualCamera = camera->AddComponent<Engine::VirtualCamera>();
    virtualCamera.SetPriority(int(ENEMY_PRIORITY));
    virtualCamera.AddBody<Engine::FramingBody>().SetCameraDistance(v._enemyCameraDistance);
    virtualCamera.SetFollow(&lookAt->GetTransform());
    // Inactive until the obstacle, which receives it below, switches it on.
    camera->SetActive(false);
    auto* punch = GameObject::CreateChild("PunchFX", enemy->GetTransform());
    punch->GetTransform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    auto& particles = punch->AddComponent<Engine::ParticleSystem>();
    punch->SetActive(false);

    auto& obstacle = enemy->AddComponent<EnemyPunchFinishObstacle>();
    obstacle._skinController = &skin;
    obstacle._rigBones = &rigBones;
    // This component goes on the model and not on the enemy's root, and it needs the bones before
    // it can work on them.
    obstacle._assGrow = &model->AddComponent<AssGrow2>();
    obstacle._assGrow->SetRigBones(&rigBones);
    obstacle._skinsIds = v._skinsIds;
    obstacle._rigScaleMultiplier = v._rigScaleMultiplier;
    // The obstacle gets both layers because the finish makes the player pass through the ragdoll
    // layer but not through the enemy layer.
    obstacle._enemyLayer = GameLayers::ENEMY;
    obstacle._ragdollLayer = GameLayers::RAGDOLL;
    obstacle._animatorCurve = v._animatorCurve;
    obstacle._animatorDurationCurve = v._animatorDurationCurve;
    obstacle._animatorHeightCurve = v._animatorHeightCurve;
    obstacle._enemyCamera = camera;
    obstacle._lookAtTransform = &lookAt->GetTransform();
    obstacle._particleSystemPunch = &particles;
    obstacle.vibrationConfigPunch.SetReference(Engine::AssetReference("Settings/Vibration/MediumImpact"));
    obstacle.vibrationConfigComplete.SetReference(Engine::AssetReference("Settings/Vibration/HeavyImpact"));
    obstacle.SetGirlJump(&jump);
    return *enemy;
}

}  // namespace

// Reads the settings again on every call, unlike the registered template, which keeps the values
// from registration.
GameObject* MultiplierFinishTemplates::BuildMultiplierFinish(const std::string& address,
                                                             Engine::Scene& scene) {
    return BuildMultiplierFinish(address, scene, *LoadValues());
}

GameObject* MultiplierFinishTemplates::BuildMultiplierFinish(const std::string& address, Engine::Scene& scene,
                                                             const FinishMultiplierSettings& v) {
    // The character runs through the enemy's ragdoll, never into it.
    Engine::Physics::IgnoreLayerCollision(GameLayers::PLAYER, GameLayers::RAGDOLL);
    // The root is named after the last part of the address: "Finish/Multiplier" gives
    // "Multiplier", and an address without a slash is used whole.
    const size_t slash = address.rfind('/');
    auto* root = GameObject::Create(slash == std::string::npos ? address : address.substr(slash + 1), &scene);
    Engine::Transform& t = root->GetTransform();

    // This floor is centred on its own origin, unlike the multiplier pieces, so it is moved
    // forward by half its length. A run-up of 20 then covers z 0 to 20.
    GameObject* runUp = LevelTemplates::BuildFloor(scene, &t, v._runUpLength);
    runUp->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, v._runUpLength / 2.0f));
    LevelLooks::GiveShape(
        *runUp, PrimitiveType::Box, Vector3(WIDTH, LevelLooks::FLOOR_THICKNESS, v._runUpLength),
        Vector3(0.0f, -LevelLooks::FLOOR_THICKNESS / 2.0f, 0.0f), Color(1.0f, 1.0f, 1.0f), "FinishRunUp");

    // The slow-down and the stencil effect share this one trigger object at z 0, so they react to
    // the same entry.
    auto* start = GameObject::CreateChild("FinishStart", t);
    ObstacleTemplates::AddBox(*start, Vector3(WIDTH, TRIGGER_HEIGHT, TRIGGER_DEPTH),
                              Vector3(0.0f, TRIGGER_HEIGHT / 2.0f, 0.0f), true);
    start->AddComponent<FinishStartLogic>().SetPercentSlow(v._percentSlow);
    auto* stencilCamera = GameObject::CreateChild("StencilCamera", t);
    stencilCamera->AddComponent<Engine::Camera>();
    stencilCamera->SetActive(false);
    auto& stencil = start->AddComponent<StencilFinishActive>();
    stencil._stencilMaskCamera = stencilCamera;
    stencil.ColorFog = v._colorFog;

    BuildEnemy(t, v);

    auto* detectorObject = GameObject::CreateChild("FinishDetector", t);
    detectorObject->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, v._detectorZ));
    // The box is 8 high and starts at the floor, so a body that passes well above the track still
    // meets it.
    ObstacleTemplates::AddBox(*detectorObject, Vector3(WIDTH, 2.0f * TRIGGER_HEIGHT, 1.0f),
                              Vector3(0.0f, TRIGGER_HEIGHT, 0.0f), true);
    auto& detector = detectorObject->AddComponent<FinishAltertativeLogic>();
    detector.SetDurationFinish(v._durationFinish);
    // The confetti stands at the detector's distance but under the root, so it can be inactive
    // while the detector stays active. The detector's effects component keeps it in its list.
    auto* confetti = GameObject::CreateChild("Confetti", t);
    confetti->GetTransform().SetLocalPosition(Vector3(0.0f, 3.0f, v._detectorZ));
    confetti->AddComponent<Engine::ParticleSystem>();
    confetti->SetActive(false);
    detectorObject->AddComponent<FinishFXActivated>()._fxObjects.emplace_back(confetti);

    auto* floors = GameObject::CreateChild("Floors", t);
    // The floors begin exactly where the run-up ends.
    floors->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, v._runUpLength));
    auto& generator = floors->AddComponent<FinishFlorGenerator>();
    generator._pfFloor = {Engine::AssetReference(FLOOR_A), Engine::AssetReference(FLOOR_B)};
    generator._finishAltertativeLogic = &detector;
    generator._offsetFinish = v._offsetFinish;
    generator._formatString = v._formatString;
    generator._floorOfIncrease = v._floorOfIncrease;

    auto* walls = GameObject::CreateChild("Walls", t);
    // Half a floor further than the floors, which puts a wall in the middle of its floor. With a
    // run-up of 20 and floors 4 long, the first stands at z 22, before any offset the layer adds.
    walls->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, v._runUpLength + v._offsetFinish.z / 2.0f));
    auto& layer = walls->AddComponent<BarriersAddedFinish>();
    layer._pfBarrier = Engine::AssetReference(WALL);
    layer._pfBarrierFake = Engine::AssetReference(WALL_FAKE);
    layer._offsetPoint = v._offsetPoint;
    return root;
}

// Layers are defined first because the builders put objects on them. The lambdas hold the shared
// values by copy, so the settings live as long as the templates and later edits to the file are
// not picked up.
void MultiplierFinishTemplates::RegisterMultiplierFinish(const std::string& address) {
    GameLayers::Define();
    // Read once: the finish lays a hundred floors from these values.
    Values v = LoadValues();
    // The two addresses differ only in the look number, which picks the floor's colour.
    Engine::Templates::Register(FLOOR_A, [v](Engine::Scene& scene) { return BuildFloorPiece(scene, *v, 0); });
    Engine::Templates::Register(FLOOR_B, [v](Engine::Scene& scene) { return BuildFloorPiece(scene, *v, 1); });
    Engine::Templates::Register(WALL,
                                [v](Engine::Scene& scene) { return BuildWall(scene, *v, "BarrierFinish"); });
    Engine::Templates::Register(
        WALL_FAKE, [v](Engine::Scene& scene) { return BuildWall(scene, *v, "BarrierFinishFake"); });
    // The address is captured by copy because the parameter is a reference that may be gone by the
    // time the template is built.
    Engine::Templates::Register(
        address, [address, v](Engine::Scene& scene) { return BuildMultiplierFinish(address, scene, *v); });
}

}  // namespace Jolvo::Scenes
