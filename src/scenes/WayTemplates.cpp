/*
 * Supplies the builders of the track's ramps, raised floor, jumps, ways and sneak zone, and
 * registers them under the addresses that levels ask for. A builder creates a root, adds trigger
 * or solid boxes, draws a simple shape, and gives the obstacle component its target points as
 * child objects. Because those points are children, they follow the root when a segment moves it.
 * Register must run before such an address is instantiated, and the objects themselves are made
 * only at that moment.
 */
#include "scenes/WayTemplates.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/flow/LevelController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/Primitive.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "runner/obstacles/ActivatedLogicObstacle.h"
#include "runner/obstacles/BeamObstacle.h"
#include "runner/obstacles/DeactiveLogicObject.h"
#include "runner/obstacles/DroneObstacle.h"
#include "runner/obstacles/HoleJumpObstacle.h"
#include "runner/obstacles/JumpCurveObstacle.h"
#include "runner/obstacles/JumpObstacle.h"
#include "runner/obstacles/LandJumpObstacle.h"
#include "runner/obstacles/SneakObstacle.h"
#include "runner/obstacles/Treadmill.h"
#include "scenes/GameLayers.h"
#include "scenes/LevelTemplates.h"
#include "scenes/TemplateParts.h"

namespace Jolvo::Scenes {
namespace {

// A function pointer carries no default arguments, so calls through this name pass all of them:
// object, size, centre and whether the box is a trigger.
constexpr auto AddBox = &TemplateParts::AddBox;

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// Ramps and the upper floor are measured in this unit, so they keep meeting the neighbouring
// floors if the spacing changes. The obstacles use fixed distances instead.
constexpr float UNIT = LevelController::OFFSET_FLOOR_Z;
constexpr float TRACK_WIDTH = 4.6f;
constexpr float THICKNESS = 1.0f;
// Characters below this health take a trampoline (like a beam or a drone).
constexpr int TRAMPOLINE_BREAK_HEALTH = 40;
constexpr const char* DRONE_SETTINGS = "Settings/ObstacleDroneSettings";

const Color ROAD_COLOR(0.55f, 0.57f, 0.6f);
const Color JUMP_COLOR(0.95f, 0.6f, 0.15f);
const Color WAY_COLOR(0.1f, 0.8f, 0.8f);

// Size and centre go into the mesh, not into the transform's scale, so colliders and child points
// on the same object stay unscaled. A call adds a renderer and a material of its own, so use it
// once per object. Recolouring one object then leaves the others alone.
void Draw(GameObject& object, Engine::PrimitiveType shape, Vector3 size, Vector3 center, Color color) {
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMesh(Engine::Primitive::MakeMesh(shape, size, center));
    auto material = std::make_shared<Engine::Material>(object.Name());
    material->SetColor(color);
    renderer.SetSharedMaterial(std::move(material));
}

GameObject* Child(GameObject& parent, const char* name, Vector3 localPosition) {
    return TemplateParts::Child(parent, name, localPosition);
}

// A trigger across the track, standing on the floor, centred on `z` before the root.
Engine::BoxCollider& TakeOff(GameObject& root, float z, float depth = 0.5f) {
    // The box is 2 high and centred at y 1, so it reaches from the floor at 0 up to 2. With z -1.5
    // and the default depth it covers -1.75 to -1.25.
    return AddBox(root, Vector3(TRACK_WIDTH, 2.0f, depth), Vector3(0.0f, 1.0f, z), true);
}

GameObject* BuildFloorUpper(Engine::Scene& scene) {
    auto* root = GameObject::Create("FloorUpper", &scene);
    const float length = 3.0f * UNIT;
    GameObject* floor = LevelTemplates::BuildFloor(scene, &root->GetTransform(), length);
    // The centre comes out at 1.5 - 0.5 = 1 unit, so the three units run from -0.5 to 2.5.
    floor->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, length / 2.0f - UNIT / 2.0f));
    // 0.2 thick and centred at -0.1, which puts the visible top at y 0.
    Draw(*floor, Engine::PrimitiveType::Box, Vector3(LevelTemplates::FLOOR_WIDTH, 0.2f, length),
         Vector3(0.0f, -0.1f, 0.0f), ROAD_COLOR);
    return root;
}

// A slab whose top runs from (y `from`, z -half a unit) to (y `to`, z 1.5 units).
GameObject* BuildRamp(const char* name, float from, float to, Engine::Scene& scene) {
    // Serves both directions: with from above to, rise and angle turn negative and the same
    // formulas tilt the slab the other way. The slab is as long as the slope itself, not as its
    // run, or it would fall short of both ends.
    auto* root = GameObject::Create(name, &scene);
    const float run = 2.0f * UNIT, rise = to - from;
    const float angle = std::atan2(rise, run);
    const float length = std::sqrt(run * run + rise * rise);
    auto* slab = GameObject::CreateChild("Ramp", root->GetTransform());
    slab->SetLayer(GameLayers::ROAD);
    // The slab's local up is the slope's normal; its top passes through both ends.
    const Vector3 normal(0.0f, std::cos(angle), -std::sin(angle));
    // The middle of the walking surface, not of the slab. In z it is 1 - 0.5 = 0.5 units, halfway
    // between -0.5 and 1.5.
    const Vector3 middle(0.0f, (from + to) / 2.0f, run / 2.0f - UNIT / 2.0f);
    // Moves half a thickness along the normal, not straight down. A purely vertical shift would
    // leave the tilted top off the line between the two ends.
    slab->GetTransform().SetLocalPosition(middle - normal * (THICKNESS / 2.0f));
    // A positive turn about x tips +z downwards, so a rising ramp needs the negative angle.
    slab->GetTransform().SetLocalEulerAngles(Vector3(-angle * Engine::Mathf::Rad2Deg, 0.0f, 0.0f));
    // The solid box is a full THICKNESS deep, while the drawn slab is only 0.2. The drawing is
    // centred at 0.5 - 0.1 = 0.4, so both tops lie at 0.5 and feet meet the visible surface.
    AddBox(*slab, Vector3(LevelTemplates::FLOOR_WIDTH, THICKNESS, length), Vector3::Zero(), false);
    Draw(*slab, Engine::PrimitiveType::Box, Vector3(LevelTemplates::FLOOR_WIDTH, 0.2f, length),
         Vector3(0.0f, THICKNESS / 2.0f - 0.1f, 0.0f), ROAD_COLOR);
    return root;
}

// A root with the take-off trigger 1.5 before it and the light jump's targets.
template <class T>
T& TakeOffPad(const char* name, Engine::Scene& scene) {
    // Returns the component and not the root, so callers can add the targets that only their kind
    // of jump has. T must offer the three setters used below.
    auto* root = GameObject::Create(name, &scene);
    TakeOff(*root, -1.5f);
    Draw(*root, Engine::PrimitiveType::Box, Vector3(TRACK_WIDTH, 0.3f, 0.5f), Vector3(0.0f, 0.15f, -1.5f),
         JUMP_COLOR);
    auto& jump = root->AddComponent<T>();
    jump.SetDestinationJump(Child(*root, "Destination", Vector3(0.0f, 0.0f, 10.0f)));
    // The height of the jump is given by a point and not by a number. It has to lie above the
    // destination.
    jump.SetHightJump(Child(*root, "Height", Vector3(0.0f, 2.5f, 4.0f)));
    jump.SetForceJump(8.0f);
    return jump;
}

// The second set of targets serves heavier characters: a lower top (1.6 against 2.5), a landing at
// 9 instead of 10 and a force of 6 instead of 8. At health 4 the first set is used, at 5 the
// second.
GameObject* BuildPit(Engine::Scene& scene) {
    auto& jump = TakeOffPad<JumpObstacle>("Pit", scene);
    GameObject& root = jump.GetGameObject();
    jump.SetDestinationJumpFall(Child(root, "DestinationFall", Vector3(0.0f, 0.0f, 9.0f)));
    jump.SetHightJumpFall(Child(root, "HeightFall", Vector3(0.0f, 1.6f, 4.0f)));
    jump.SetForceJumpFall(6.0f);
    return &root;
}

GameObject* BuildHole(Engine::Scene& scene) {
    auto& hole = TakeOffPad<HoleJumpObstacle>("Hole", scene);
    GameObject& root = hole.GetGameObject();
    // Lies 1 below the track, so a heavier character ends up down in the hole. Its height point,
    // at 0.8, is still above the floor.
    hole.SetDestinationJumpStack(Child(root, "DestinationStack", Vector3(0.0f, -1.0f, 3.5f)));
    hole.SetHightJumpStack(Child(root, "HeightStack", Vector3(0.0f, 0.8f, 1.5f)));
    return &root;
}

GameObject* BuildLedge(Engine::Scene& scene) {
    auto* root = GameObject::Create("Ledge", &scene);
    // This trigger ends at z -1.75 and the solid box starts at -0.5, which leaves 1.25 of track in
    // which to leave the ground.
    TakeOff(*root, -2.0f);
    // Solid: a character that does not jump runs into it.
    AddBox(*root, Vector3(TRACK_WIDTH, 0.8f, 1.0f), Vector3(0.0f, 0.4f, 0.0f), false);
    Draw(*root, Engine::PrimitiveType::Box, Vector3(TRACK_WIDTH, 0.8f, 1.0f), Vector3(0.0f, 0.4f, 0.0f),
         Color(0.72f, 0.27f, 0.18f));
    auto& ledge = root->AddComponent<LandJumpObstacle>();
    ledge.SetDestinationJump(Child(*root, "Destination", Vector3(0.0f, 0.0f, 4.0f)));
    ledge.SetHightJump(Child(*root, "Height", Vector3(0.0f, 1.8f, 1.0f)));
    ledge.SetForceJump(7.0f);
    return root;
}

GameObject* BuildBeam(Engine::Scene& scene) {
    auto* root = GameObject::Create("Beam", &scene);
    auto& trigger = TakeOff(*root, 0.0f);
    // The plank, its collider and both end points derive from these two values, so they stay in
    // step. The centre is 9.5 and the length 17, which gives 1 to 18 again.
    constexpr float from = 1.0f, to = 18.0f;
    auto* plank = Child(*root, "Plank", Vector3(0.0f, 0.0f, (from + to) / 2.0f));
    plank->SetLayer(GameLayers::ROAD);
    // Centred half its height below the plank's origin, so the top is at y 0, level with the start
    // and end points.
    auto& solid = AddBox(*plank, Vector3(0.5f, 0.3f, to - from), Vector3(0.0f, -0.15f, 0.0f), false);
    Draw(*plank, Engine::PrimitiveType::Box, Vector3(0.5f, 0.3f, to - from), Vector3(0.0f, -0.15f, 0.0f),
         Color(0.45f, 0.45f, 0.5f));
    auto& beam = root->AddComponent<BeamObstacle>();
    beam.SetStartPoint(&Child(*root, "StartPoint", Vector3(0.0f, 0.0f, from))->GetTransform());
    beam.SetEndPoint(&Child(*root, "EndPoint", Vector3(0.0f, 0.0f, to))->GetTransform());
    // The component gets the solid box and the trigger separately. It switches the trigger off
    // once the way has been offered.
    beam.SetColider(&solid);
    beam.SetColiderTrigger(&trigger);
    return root;
}

GameObject* BuildDrone(Engine::Scene& scene) {
    // The trigger is centred on the root and reaches 1 below it, so a segment has to place the
    // root 1 above the floor. The mount and dismount points at y -1 then lie on the floor.
    auto* root = GameObject::Create("Drone", &scene);
    // The root hovers a level above the track: the trigger stands on the floor.
    auto& trigger = AddBox(*root, Vector3(TRACK_WIDTH, 2.0f, 0.5f), Vector3::Zero(), true);
    // The visible drone is a child with its own animator, apart from the trigger and the two
    // points, which belong to the root.
    auto* rig = Child(*root, "DroneRig", Vector3(0.0f, 0.5f, 0.5f));
    Draw(*rig, Engine::PrimitiveType::Box, Vector3(0.8f, 0.3f, 0.8f), Vector3::Zero(),
         Color(0.3f, 0.3f, 0.35f));
    auto& drone = root->AddComponent<DroneObstacle>();
    drone.SetMountPosition(&Child(*root, "MountPosition", Vector3(0.0f, -1.0f, 0.5f))->GetTransform());
    drone.SetDismountPosition(&Child(*root, "DismountPosition", Vector3(0.0f, -1.0f, 18.0f))->GetTransform());
    drone.SetFirstTrigger(&trigger);
    drone.SetDroneRig(rig);
    drone.SetDroneAnimator(&rig->AddComponent<Engine::Animator>());
    drone.SetSettings(Engine::AssetReference(DRONE_SETTINGS));
    return root;
}

GameObject* BuildCurveJump(const char* name, TypeObstaclePositiv type, std::vector<Vector3> landings,
                           float duration, Vector3 padSize, Color color, Engine::Scene& scene) {
    auto* root = GameObject::Create(name, &scene);
    auto& trigger = TakeOff(*root, 0.0f, padSize.z);
    Draw(*root, Engine::PrimitiveType::Box, padSize, Vector3(0.0f, padSize.y / 2.0f, 0.0f), color);
    std::vector<Engine::Ref<Engine::Transform>> points;
    int index = 0;
    // The points keep the order of landings and are named EndPoint0, EndPoint1 and so on. An empty
    // list gives the obstacle no end point.
    for (const Vector3& at : landings) {
        const std::string pointName = "EndPoint" + std::to_string(index++);
        auto* point = GameObject::CreateChild(pointName, root->GetTransform());
        point->GetTransform().SetLocalPosition(at);
        points.emplace_back(&point->GetTransform());
    }
    auto& jump = root->AddComponent<JumpCurveObstacle>();
    jump.SetTypeObstaclePositiv(type);
    jump.SetEndPoint(std::move(points));
    jump.SetDuration(duration);
    jump.SetColider(&trigger);
    return root;
}

GameObject* BuildTreadmill(Engine::Scene& scene) {
    auto* root = GameObject::Create("Treadmill", &scene);
    constexpr float length = 14.0f;
    // The zone starts at the root and not around it: centred at 7 with a length of 14, it covers 0
    // to 14.
    AddBox(*root, Vector3(TRACK_WIDTH, 2.0f, length), Vector3(0.0f, 1.0f, length / 2.0f), true);
    Draw(*root, Engine::PrimitiveType::Box, Vector3(TRACK_WIDTH, 0.05f, length),
         Vector3(0.0f, 0.025f, length / 2.0f), Color(0.2f, 0.2f, 0.25f));
    InfoSneak info;
    info.AnimationState = AnimationState::RunTreadmill;
    info.AnimationParametrs = AnimationParametrs::AnimSpeed;
    // A value other than zero marks this sneak zone as a treadmill, so it must not be set to 0.
    info.SpeedAnimation = 1.0f;
    auto& zone = root->AddComponent<SneakObstacle>();
    zone.SetInfoSneak(info);
    zone.SetSneakSpeedForward(4.0f);
    zone.SetSneakSpeedSide(3.0f);
    // The belt scrolls while the character is on it: switched on at the near end, off at the far end.
    auto& belt = root->AddComponent<Treadmill>();
    // Draw must have run before this, since it adds the renderer looked up here.
    belt.rend = root->GetComponent<Engine::MeshRenderer>();
    belt.start = &Child(*root, "Start", Vector3::Zero())->GetTransform();
    belt.end = &Child(*root, "End", Vector3(0.0f, 0.0f, length))->GetTransform();
    // The two switches are children with thin triggers of their own, so entering one is told apart
    // from entering the long zone on the root.
    auto* on = Child(*root, "TreadmillOn", Vector3::Zero());
    AddBox(*on, Vector3(TRACK_WIDTH, 2.0f, 0.3f), Vector3(0.0f, 1.0f, 0.0f), true);
    on->AddComponent<ActivatedLogicObstacle>();
    auto* off = Child(*root, "TreadmillOff", Vector3(0.0f, 0.0f, length));
    AddBox(*off, Vector3(TRACK_WIDTH, 2.0f, 0.3f), Vector3(0.0f, 1.0f, 0.0f), true);
    off->AddComponent<DeactiveLogicObject>();
    return root;
}

}  // namespace

// Registration wants a function that takes just the scene. Builders with more parameters are
// therefore wrapped in lambdas that fix the rest.
void WayTemplates::Register() {
    using Engine::Templates;
    GameLayers::Define();
    Templates::Register("Level/FloorUpper", BuildFloorUpper);
    Templates::Register("Level/RampUp", [](Engine::Scene& s) {
        return BuildRamp("RampUp", 0.0f, LevelController::HEIGHT_OFFSET, s);
    });
    Templates::Register("Level/RampDown", [](Engine::Scene& s) {
        return BuildRamp("RampDown", LevelController::HEIGHT_OFFSET, 0.0f, s);
    });
    Templates::Register("Obstacles/Pit", BuildPit);
    Templates::Register("Obstacles/Hole", BuildHole);
    Templates::Register("Obstacles/Ledge", BuildLedge);
    Templates::Register("Obstacles/Beam", BuildBeam);
    Templates::Register("Obstacles/Drone", BuildDrone);
    Templates::Register("Obstacles/Trampoline", [](Engine::Scene& s) {
        GameObject* root =
            BuildCurveJump("Trampoline", TypeObstaclePositiv::Jump, {Vector3(0.0f, 0.0f, 6.0f)}, 1.2f,
                           Vector3(2.0f, 0.3f, 2.0f), WAY_COLOR, s);
        // Set on the finished object, because the shared builder leaves the threshold at its
        // default. Health 39.9 takes the trampoline, 40 runs across it.
        root->GetComponent<JumpCurveObstacle>()->SetBreakHealth(TRAMPOLINE_BREAK_HEALTH);
        return root;
    });
    Templates::Register("Obstacles/Slide", [](Engine::Scene& s) {
        // The pad's depth of 1.0 is also the trigger's depth, twice that of a usual take-off.
        return BuildCurveJump("Slide", TypeObstaclePositiv::JumpSlide, {Vector3(0.0f, 0.0f, 4.0f)}, 1.0f,
                              Vector3(TRACK_WIDTH, 0.1f, 1.0f), WAY_COLOR, s);
    });
    Templates::Register("Obstacles/BeamRotate", [](Engine::Scene& s) {
        return BuildCurveJump("BeamRotate", TypeObstaclePositiv::JumpBeams, {Vector3(0.0f, 0.0f, 4.0f)}, 1.0f,
                              Vector3(TRACK_WIDTH, 0.4f, 0.4f), Color(0.6f, 0.4f, 0.25f), s);
    });
    Templates::Register("Obstacles/Treadmill", BuildTreadmill);
}

}  // namespace Jolvo::Scenes
