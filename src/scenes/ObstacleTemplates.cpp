/*
 * Builds the runner's obstacles, moving scenery, brick chunks and wall-hit effect, and registers a
 * builder for each under an address. A builder creates a new root in the given scene, adds
 * colliders, behaviour and in many cases a look, and returns the root. Most trigger boxes stand on
 * the track, with their lower face at height 0. Breakable barriers name their chunk templates by
 * address, so the chunks must be registered before a barrier breaks. The box and mover helpers are
 * public members, and other scene builders can use them too.
 */
#include "scenes/ObstacleTemplates.h"

#include <memory>
#include <string>

#include "core/flow/GameAssets.h"
#include "effects/ActivationTrigger.h"
#include "effects/GameCommandReceiver.h"
#include "effects/RotateObjects.h"
#include "effects/SendGameCommand.h"
#include "effects/SimpleTranslator.h"
#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "runner/obstacles/BeamsRotate.h"
#include "runner/obstacles/ChesseHoleObstacle.h"
#include "runner/obstacles/ChunkWellObstacle.h"
#include "runner/obstacles/DeadlyObstacle.h"
#include "runner/obstacles/DestructionManager.h"
#include "runner/obstacles/DisableOnIosAndroid.h"
#include "runner/obstacles/GatesObstacle.h"
#include "runner/obstacles/HideObjectObstacle.h"
#include "runner/obstacles/SlideObstacle.h"
#include "runner/obstacles/SpinnerObstacle.h"
#include "runner/obstacles/WallIronObstacle.h"
#include "scenes/LevelLooks.h"
#include "scenes/TemplateParts.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// One lane of the track (the lanes are 1.5 apart), and the whole track.
constexpr float LANE_WIDTH = 1.4f;
constexpr float TRACK_WIDTH = 4.6f;
// One vibration shared by the spinner, the iron wall and the dead zone.
constexpr const char* HAPTIC = "Settings/Vibration/MediumImpact";

// A root standing on the track with its trigger box.
GameObject* TriggerRoot(const char* name, Engine::Scene& scene, Vector3 size) {
    // The box is centred at half its height so that it stands on the root's origin: a height of 2
    // gives a centre at 1 and a span from 0 to 2.
    auto* root = GameObject::Create(name, &scene);
    ObstacleTemplates::AddBox(*root, size, Vector3(0.0f, size.y / 2.0f, 0.0f), true);
    return root;
}

// A root with its trigger box and the obstacle on it.
template <class T>
T& TriggerObstacle(const char* name, Engine::Scene& scene, Vector3 size) {
    return TriggerRoot(name, scene, size)->AddComponent<T>();
}

// The helper returns the obstacle component, while a template has to return the object, so the
// builder goes back through GetGameObject.
GameObject* BuildCheese(Engine::Scene& scene) {
    return &TriggerObstacle<ChesseHoleObstacle>("Cheese", scene, Vector3(LANE_WIDTH, 2.0f, 0.6f))
                .GetGameObject();
}

GameObject* BuildSpinner(Engine::Scene& scene) {
    auto& spinner = TriggerObstacle<SpinnerObstacle>("Spinner", scene, Vector3(LANE_WIDTH, 2.0f, 0.6f));
    spinner.SetVibration(Engine::AssetReference(HAPTIC));
    return &spinner.GetGameObject();
}

GameObject* BuildWallIron(Engine::Scene& scene) {
    auto& wall = TriggerObstacle<WallIronObstacle>("WallIron", scene, Vector3(LANE_WIDTH, 2.5f, 0.5f));
    wall.SetVibration(Engine::AssetReference(HAPTIC));
    return &wall.GetGameObject();
}

GameObject* BuildChunk(const char* name, Engine::Scene& scene, float size) {
    auto* root = GameObject::Create(name, &scene);
    auto& body = root->AddComponent<Engine::Rigidbody>();
    body.SetMass(0.5f);
    ObstacleTemplates::AddBox(*root, Vector3(size, size, size / 2.0f), Vector3::Zero(), false);
    LevelLooks::Give(*root, name);
    return root;
}

// The wall: a barrier of bricks across the track (a rigid body whose children
// mark where its chunks go, the top row small ones) and, in front of it, the
// zone whose contact makes the character punch through to the point behind.
GameObject* BuildBrickWall(Engine::Scene& scene) {
    // Along the track the character meets the zone at -1.2, then the bricks at 0, then the end
    // point at 1.5. The bricks are a child of their own, so they can break while the root, the
    // zone and the end point remain.
    auto* root = GameObject::Create("BrickWall", &scene);
    auto* bricks = GameObject::CreateChild("Bricks", root->GetTransform());
    auto& body = bricks->AddComponent<Engine::Rigidbody>();
    body.SetMass(2.0f);
    ObstacleTemplates::AddBox(*bricks, Vector3(4.0f, 2.0f, 0.5f), Vector3(0.0f, 1.0f, 0.0f), false);
    // The marks divide the 4 by 2 face into unit cells: x runs from -1.5 to 1.5 and y is 0.5 or
    // 1.5. The large chunk is 0.9 wide, so neighbours do not overlap when they appear.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column) {
            auto* mark = GameObject::CreateChild("Chunk", bricks->GetTransform());
            mark->GetTransform().SetLocalPosition(Vector3(-1.5f + float(column), 0.5f + float(row), 0.0f));
            if (row == 1) mark->SetTag(DestructionManager::SMALL_TAG);
        }
    auto& barrier = bricks->AddComponent<DestructionManager>();
    barrier.replacer = Engine::AssetReference(ObstacleTemplates::BRICK_CHUNK);
    barrier.replacerSmall = Engine::AssetReference(ObstacleTemplates::BRICK_CHUNK_SMALL);
    LevelLooks::Give(*bricks, "Obstacles/BrickWall");

    auto* end = GameObject::CreateChild("EndPoint", root->GetTransform());
    end->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, 1.5f));
    auto* zone = GameObject::CreateChild("PunchZone", root->GetTransform());
    zone->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, -1.2f));
    // The zone reaches from -1.5 to -0.9 and the bricks begin at -0.25, so contact comes 0.65 or
    // more ahead of the wall and leaves room for the punch. It spans the whole track, so the wall
    // cannot be reached past its side.
    ObstacleTemplates::AddBox(*zone, Vector3(TRACK_WIDTH, 2.0f, 0.6f), Vector3(0.0f, 1.0f, 0.0f), true);
    auto& wall = zone->AddComponent<ChunkWellObstacle>();
    // The obstacle needs both: the point the character is taken to and the bricks to break on the
    // way.
    wall.SetEndPoint(&end->GetTransform());
    wall.SetPunchWell(bricks);
    return root;
}

// A gate across a lane: two panels, painted with the obstacle material on contact.
GameObject* BuildGate(Engine::Scene& scene) {
    // The trigger stays on the root and covers the lane, while the two panels are only looks, 0.35
    // to either side of the middle.
    auto* root = TriggerRoot("Gate", scene, Vector3(LANE_WIDTH, 2.4f, 0.4f));
    auto& gate = root->AddComponent<GatesObstacle>();
    auto* green = GameObject::CreateChild("GateGreen", root->GetTransform());
    auto* red = GameObject::CreateChild("GateRed", root->GetTransform());
    green->GetTransform().SetLocalPosition(Vector3(-0.35f, 0.0f, 0.0f));
    red->GetTransform().SetLocalPosition(Vector3(0.35f, 0.0f, 0.0f));
    LevelLooks::Give(*green, "Obstacles/GateGreen");
    LevelLooks::Give(*red, "Obstacles/GateRed");
    // The panels start as empty objects, so the looks have to be given before their renderers can
    // be fetched here.
    gate.SetGates(green->GetComponent<Engine::MeshRenderer>(), red->GetComponent<Engine::MeshRenderer>());
    // This gate has its own material, so recolouring it leaves other gates alone.
    auto material = std::make_shared<Engine::Material>("GateObstacle");
    material->SetColor(Engine::Color(0.5f, 0.5f, 0.55f));
    gate.SetMaterialObstacle(std::move(material));
    return root;
}

// Under a pit or beside the track: kills the character that falls in and
// removes the barrier chunks that land on its solid floor.
GameObject* BuildDeadZone(Engine::Scene& scene) {
    // Two boxes of the same footprint sit on one object: a trigger from height 0 to 2 and a solid
    // floor from -0.5 to 0. The trigger lets the character fall in, and the solid one stops the
    // chunks, so the single component hears of both kinds of contact.
    auto* root = GameObject::Create("DeadZone", &scene);
    ObstacleTemplates::AddBox(*root, Vector3(12.0f, 2.0f, 16.0f), Vector3(0.0f, 1.0f, 0.0f), true);
    ObstacleTemplates::AddBox(*root, Vector3(12.0f, 0.5f, 16.0f), Vector3(0.0f, -0.25f, 0.0f), false);
    root->AddComponent<DeadlyObstacle>().SetVibration(Engine::AssetReference(HAPTIC));
    return root;
}

// As wide as the track, so it cannot be missed by changing lanes.
GameObject* BuildSlideMarker(Engine::Scene& scene) {
    return &TriggerObstacle<SlideObstacle>("SlideMarker", scene, Vector3(TRACK_WIDTH, 2.0f, 0.5f))
                .GetGameObject();
}

// The trigger fills the lane from z -0.5 to 0.5. The solid block hangs at height 2.35 to 2.65 and
// reaches from z 0.45 to 0.75, so the character enters the trigger before coming under the block.
GameObject* BuildBeamBlock(Engine::Scene& scene) {
    auto* root = TriggerRoot("BeamBlock", scene, Vector3(LANE_WIDTH, 2.0f, 1.0f));
    auto* block = GameObject::CreateChild("Block", root->GetTransform());
    // Above the character's head, so a heavy character is never stalled by it.
    auto& solid =
        ObstacleTemplates::AddBox(*block, Vector3(1.0f, 0.3f, 0.3f), Vector3(0.0f, 2.5f, 0.6f), false);
    auto& beam = root->AddComponent<BeamsRotate>();
    beam.SetColliderObstacle(&solid);
    beam.SetBreakMin(10.0f);
    return root;
}

// Only the child is handed over for hiding. The trigger and the obstacle stay on the root, so
// hiding the box does not switch off the component that did it.
GameObject* BuildHideBox(Engine::Scene& scene) {
    auto* root = TriggerRoot("HideBox", scene, Vector3(LANE_WIDTH, 2.0f, 0.5f));
    auto* box = GameObject::CreateChild("Box", root->GetTransform());
    LevelLooks::Give(*box, "Obstacles/HideBox");
    root->AddComponent<HideObjectObstacle>().SetObjectHide(box, false);
    return root;
}

// The blades carry the mover and the root carries the rotation, so the two motions work on
// different transforms and do not overwrite each other. Moving the blades up 2 takes 4 seconds
// once the command arrives.
GameObject* BuildWindmill(Engine::Scene& scene) {
    auto* root = GameObject::Create("Windmill", &scene);
    auto* blades = GameObject::CreateChild("Blades", root->GetTransform());
    ObstacleTemplates::AddCommandedMover(*blades, Vector3(0.0f, 2.0f, 0.0f), 4.0f);
    LevelLooks::Give(*blades, "Scenery/Windmill");
    root->AddComponent<RotateObjects>();
    return root;
}

// The trigger box, the command sender and the activation component share the root, so entering the
// trigger and rising 3 in 2 seconds concern the same object. The trigger box rises along with it.
GameObject* BuildLift(Engine::Scene& scene) {
    auto* root = TriggerRoot("Lift", scene, Vector3(TRACK_WIDTH, 2.0f, 0.5f));
    ObstacleTemplates::AddCommandedMover(*root, Vector3(0.0f, 3.0f, 0.0f), 2.0f);
    root->AddComponent<ActivationTrigger>();
    return root;
}

// A crate of bricks (a breakable barrier, health 10) on a shelf 3 above the
// track; the character's entry into the trigger 5 before it drops the shelf
// away, and the crate breaks on the track into chunk bodies.
GameObject* BuildCrateDrop(Engine::Scene& scene) {
    // Both distances are named because the shelf, its trigger, its fall and the crate are all
    // derived from them.
    constexpr float HEIGHT = 3.0f, LEAD = 5.0f;
    auto* root = GameObject::Create("CrateDrop", &scene);
    auto* shelf = GameObject::CreateChild("Shelf", root->GetTransform());
    shelf->GetTransform().SetLocalPosition(Vector3(0.0f, HEIGHT, 0.0f));
    // The body has to be added before the mover below, which looks it up on the object. Being
    // kinematic, the shelf holds the crate without sagging.
    shelf->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    // The slab's top lies at the shelf's origin, height 3, which is where the crate's underside
    // rests.
    ObstacleTemplates::AddBox(*shelf, Vector3(1.4f, 0.2f, 1.4f), Vector3(0.0f, -0.1f, 0.0f), false);
    // The trigger belongs to the shelf but has to stand on the track, so its centre is lowered by
    // the shelf's height: 1 - 3 is -2 on the shelf, which is 1 above the track. It then covers
    // heights 0 to 2, 5 ahead of the crate.
    ObstacleTemplates::AddBox(*shelf, Vector3(TRACK_WIDTH, 2.0f, 0.5f), Vector3(0.0f, 1.0f - HEIGHT, -LEAD),
                              true);
    // The shelf drops 3.5 in a tenth of a second and ends below the track. That is far faster than
    // the crate falls, so the crate comes away and falls freely.
    ObstacleTemplates::AddCommandedMover(*shelf, Vector3(0.0f, -HEIGHT - 0.5f, 0.0f), 0.1f);
    shelf->AddComponent<ActivationTrigger>();
    LevelLooks::Give(*shelf, "Scenery/Shelf");

    auto* crate = GameObject::CreateChild("Crate", root->GetTransform());
    // The crate is 1 high and centred on its origin, so half a unit above the shelf makes it rest
    // exactly on top.
    crate->GetTransform().SetLocalPosition(Vector3(0.0f, HEIGHT + 0.5f, 0.0f));
    crate->AddComponent<Engine::Rigidbody>();
    ObstacleTemplates::AddBox(*crate, Vector3(1.0f, 1.0f, 1.0f), Vector3::Zero(), false);
    // Four marks at the centres of the quarters of the crate's face. A quarter is 0.5 wide, the
    // size of the small chunk, so all of them are tagged small.
    for (float x : {-0.25f, 0.25f})
        for (float y : {-0.25f, 0.25f}) {
            auto* mark = GameObject::CreateChild("Chunk", crate->GetTransform());
            mark->GetTransform().SetLocalPosition(Vector3(x, y, 0.0f));
            mark->SetTag(DestructionManager::SMALL_TAG);
        }
    auto& barrier = crate->AddComponent<DestructionManager>();
    barrier.replacer = Engine::AssetReference(ObstacleTemplates::BRICK_CHUNK);
    barrier.replacerSmall = Engine::AssetReference(ObstacleTemplates::BRICK_CHUNK_SMALL);
    barrier.health = 10;
    LevelLooks::Give(*crate, "Obstacles/BrickCrate");
    return root;
}

GameObject* BuildNotOnAndroid(Engine::Scene& scene) {
    auto* root = GameObject::Create("NotOnAndroid", &scene);
    root->AddComponent<DisableOnIosAndroid>()._disableOnAndroid = true;
    return root;
}

// A single puff of 16 particles at the moment it is played. It does not start by itself, so
// whoever creates it has to play it.
GameObject* BuildHitWall(Engine::Scene& scene) {
    auto* root = GameObject::Create("HitWall", &scene);
    auto& fx = root->AddComponent<Engine::ParticleSystem>();
    fx.SetLoop(false);
    fx.SetPlayOnAwake(false);
    fx.SetDuration(0.5f);
    fx.SetBursts({Engine::ParticleBurst{0.0f, 16}});
    // The second is counted from creation and not from playing, so the effect should be played at
    // once. It covers the half second the system runs, and no one else has to remove the object.
    Engine::Object::Destroy(root, 1.0f);
    return root;
}

}  // namespace

// Adds another box on every call and does not replace an earlier one, which is how an object gets
// a trigger and a solid box together. The centre is relative to the object.
Engine::BoxCollider& ObstacleTemplates::AddBox(GameObject& object, Vector3 size, Vector3 center,
                                               bool trigger) {
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.SetIsTrigger(trigger);
    return box;
}

// Wires a chain on one object: the sender passes an Activate command to the receiver, and the
// mover is set to the same command type. If the types differed, the command would not match the
// mover. The path runs from zero to the given offset, so it is relative to where the object
// stands. The sender is returned for callers that want to change it.
SendGameCommand& ObstacleTemplates::AddCommandedMover(GameObject& object, Vector3 offset, float duration) {
    auto& receiver = object.AddComponent<GameCommandReceiver>();
    auto& mover = object.AddComponent<SimpleTranslator>();
    mover.interactionType = GameCommandType::Activate;
    mover.start = Vector3::Zero();
    mover.end = offset;
    mover.duration = duration;
    // Taken as it is at this moment: an object that should be moved through its body needs the
    // body beforehand. The shelf has one; the windmill's blades and the lift do not.
    mover.rigidbody = object.GetComponent<Engine::Rigidbody>();
    auto& sender = object.AddComponent<SendGameCommand>();
    sender.interactionType = GameCommandType::Activate;
    sender.interactiveObject = &receiver;
    // The command goes out once, so a second contact does not start the movement again.
    sender.oneShot = true;
    sender.coolDown = 0.0f;
    return sender;
}

// Must run before a level asks for one of these addresses. Registering only stores the builders;
// no object is created until a template is used.
void ObstacleTemplates::Register() {
    using Engine::Templates;
    Templates::Register("Obstacles/Cheese", BuildCheese);
    Templates::Register("Obstacles/Spinner", BuildSpinner);
    Templates::Register("Obstacles/WallIron", BuildWallIron);
    Templates::Register("Obstacles/BrickWall", BuildBrickWall);
    // The two chunks share a builder, so small lambdas supply the name and size that the template
    // signature has no room for. Their addresses are constants because the barriers refer to them.
    Templates::Register(BRICK_CHUNK, [](Engine::Scene& s) { return BuildChunk("BrickChunk", s, 0.9f); });
    Templates::Register(BRICK_CHUNK_SMALL,
                        [](Engine::Scene& s) { return BuildChunk("BrickChunkSmall", s, 0.5f); });
    Templates::Register("Obstacles/Gate", BuildGate);
    Templates::Register("Obstacles/DeadZone", BuildDeadZone);
    Templates::Register("Obstacles/SlideMarker", BuildSlideMarker);
    Templates::Register("Obstacles/BeamBlock", BuildBeamBlock);
    Templates::Register("Obstacles/HideBox", BuildHideBox);
    Templates::Register("Scenery/Windmill", BuildWindmill);
    Templates::Register("Scenery/Lift", BuildLift);
    Templates::Register("Scenery/CrateDrop", BuildCrateDrop);
    Templates::Register("Scenery/NotOnAndroid", BuildNotOnAndroid);
    Templates::Register(HIT_WALL, BuildHitWall);
}

// Stores only the address, so the effect's template has to be registered by the time the asset is
// used.
void ObstacleTemplates::SetGameAssets(GameAssets& assets) {
    assets.HitWall = Engine::AssetReference(HIT_WALL);
}

}  // namespace Jolvo::Scenes
