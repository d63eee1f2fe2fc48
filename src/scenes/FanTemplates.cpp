/*
 * Registers the factories for fans, a wall corridor, a food conveyor with its cart, and a moving
 * platform. Each factory builds a small tree of drawn shapes, trigger boxes and an obstacle
 * component, and returns its root; nothing is built until a template is asked for by name. Parts
 * inside a tree are linked by pointer, while the conveyor names its cart and food as asset
 * references. Boxes are given by size and centre, so a centre at half the height puts the base at
 * the root's level.
 */
#include "scenes/FanTemplates.h"

#include <vector>

#include "effects/ActivationTrigger.h"
#include "effects/SimpleTranslator.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/SmoothPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "runner/obstacles/FanDownObstacle.h"
#include "runner/obstacles/FanObstacle.h"
#include "runner/obstacles/JumpCurveObstacle.h"
#include "runner/obstacles/Platform.h"
#include "runner/obstacles/TreadmillEats.h"
#include "runner/obstacles/VerticalWallObstacle.h"
#include "scenes/GameLayers.h"
#include "scenes/LevelLooks.h"
#include "scenes/ObstacleTemplates.h"
#include "scenes/TemplateParts.h"

namespace Jolvo::Scenes {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;
using Engine::Vector3;

// Triggers of this width span the track, so a runner can't pass beside them.
constexpr float TRACK_WIDTH = TemplateParts::TRACK_WIDTH;
const Color FAN_COLOR(0.75f, 0.8f, 0.9f);
const Color BELT_COLOR(0.2f, 0.2f, 0.25f);

// A pointer to the shared helper, so it can be called by its short name here. Default arguments
// don't carry over through a function pointer, so calls have to pass every parameter.
constexpr auto Child = &TemplateParts::Child;

void Draw(GameObject& go, PrimitiveType shape, Vector3 size, Vector3 center, Color color, const char* name) {
    LevelLooks::GiveShape(go, shape, size, center, color, name);
}

GameObject* BuildFan(Engine::Scene& scene) {
    auto* root = GameObject::Create("Fan", &scene);
    // The zone reaches from z 0 to 5 and 1.5 to each side, so it starts at the drawn fan and
    // stretches forward from it.
    ObstacleTemplates::AddBox(*root, Vector3(3.0f, 2.5f, 5.0f), Vector3(0.0f, 1.25f, 2.5f), true);
    Draw(*root, PrimitiveType::Cylinder, Vector3(1.6f, 0.3f, 1.6f), Vector3(0.0f, 1.2f, 0.0f), FAN_COLOR,
         "Fan");
    root->AddComponent<FanObstacle>()._directoinFan = Vector3(-1.0f, 0.0f, 0.0f);
    return root;
}

// A fan jump from `at` (local to the fan) landing `landing` further on.
JumpCurveObstacle& AddFanJump(GameObject& fan, const char* name, Vector3 at, float landing, int breakHealth) {
    auto* jump = Child(fan, name, at);
    auto& trigger =
        ObstacleTemplates::AddBox(*jump, Vector3(TRACK_WIDTH, 2.0f, 0.6f), Vector3(0.0f, 1.0f, 0.0f), true);
    // The end point is a child of the jump, so the landing is measured from the jump's own
    // position and at its height: a jump at z 0.5 with a landing of 3 ends at z 3.5 of the fan.
    auto* point = Child(*jump, "EndPoint0", Vector3(0.0f, 0.0f, landing));
    auto& obstacle = jump->AddComponent<JumpCurveObstacle>();
    obstacle.SetTypeObstaclePositiv(TypeObstaclePositiv::JumpFan);
    obstacle.SetEndPoint({Engine::Ref<Engine::Transform>(&point->GetTransform())});
    // Both kinds of jump share this duration, so the one that lands further on also moves faster.
    obstacle.SetDuration(1.0f);
    obstacle.SetColider(&trigger);
    obstacle.SetBreakHealth(breakHealth);
    return obstacle;
}

GameObject* BuildFanDown(Engine::Scene& scene) {
    // The root is the fan itself, hanging this far above the ground. Everything that belongs on
    // the ground is lowered by the same amount, so the template has to be placed 4 above the road.
    constexpr float HEIGHT = 4.0f;
    auto* root = GameObject::Create("FanDown", &scene);
    // The centre is at 1 - 4 = -3 and the box is 2 high, so it covers -4 to -2, from the ground
    // up. In z it ends at -0.7, ahead of the jump triggers, which begin at 0.2, so a runner moving
    // forward meets it first.
    ObstacleTemplates::AddBox(*root, Vector3(TRACK_WIDTH, 2.0f, 0.6f), Vector3(0.0f, 1.0f - HEIGHT, -1.0f),
                              true);
    Draw(*root, PrimitiveType::Cylinder, Vector3(2.0f, 0.3f, 2.0f), Vector3::Zero(), FAN_COLOR, "FanDown");
    auto& fan = root->AddComponent<FanDownObstacle>();
    fan._weighMintHit = 5;
    fan._weightRun = 30;
    fan.SetVibrateFan(Engine::AssetReference("Settings/Vibration/LightImpact"));
    // This jump and the trampoline below have the same position and the same trigger box, so they
    // overlap completely. They differ in landing (3 against 8), break health (9 against 1000) and
    // the trampoline's drawn disc.
    fan._jumpHit = &AddFanJump(*root, "JumpHit", Vector3(0.0f, -HEIGHT, 0.5f), 3.0f, 9).GetGameObject();
    GameObject& trampoline =
        AddFanJump(*root, "JumpTrampoline", Vector3(0.0f, -HEIGHT, 0.5f), 8.0f, 1000).GetGameObject();
    // The disc is 0.3 thick with its centre at 0.15, so it rests on the ground.
    Draw(trampoline, PrimitiveType::Cylinder, Vector3(2.0f, 0.3f, 2.0f), Vector3(0.0f, 0.15f, 0.0f),
         Color(0.1f, 0.8f, 0.8f), "Trampoline");
    fan._jumpTrampoline = &trampoline;
    return root;
}

GameObject* BuildVerticalWall(Engine::Scene& scene) {
    constexpr float LENGTH = 8.0f;
    auto* root = GameObject::Create("VerticalWall", &scene);
    // Added before the walls because their places are worked out from the component's own clamp
    // range. A range of -1 to 1 would put the wall centres at -1.6 and 1.6, so changing the
    // default range moves the drawn walls with it.
    auto& wall = root->AddComponent<VerticalWallObstacle>();
    ObstacleTemplates::AddBox(*root, Vector3(TRACK_WIDTH, 2.0f, LENGTH), Vector3(0.0f, 1.0f, LENGTH / 2.0f),
                              true);
    // The walls stand just outside the centre lane's range; they are drawn, the range holds the character.
    for (float x : {wall._clampCenterPlayer.x - 0.6f, wall._clampCenterPlayer.y + 0.6f})
        Draw(*Child(*root, "Wall", Vector3(x, 0.0f, 0.0f)), PrimitiveType::Box, Vector3(0.15f, 1.5f, LENGTH),
             Vector3(0.0f, 0.75f, LENGTH / 2.0f), Color(0.4f, 0.42f, 0.48f), "VerticalWall");
    return root;
}

GameObject* BuildCart(Engine::Scene& scene) {
    auto* root = GameObject::Create("TreadmillCart", &scene);
    // Kinematic, so gravity and collisions don't push the cart off its path.
    root->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    root->AddComponent<Engine::DollyCart>();
    return root;
}

GameObject* BuildConveyor(Engine::Scene& scene) {
    // The belt's two ends in z. Its length is 20 - 2 = 18 and its centre (20 + 2) / 2 = 11, which
    // gives 2 to 20 again.
    constexpr float NEAR = 2.0f, FAR = 20.0f;
    auto* root = GameObject::Create("Conveyor", &scene);
    auto* belt = Child(*root, "Belt", Vector3::Zero());
    Draw(*belt, PrimitiveType::Box, Vector3(TRACK_WIDTH, 0.05f, FAR - NEAR),
         Vector3(0.0f, 0.025f, (FAR + NEAR) / 2.0f), BELT_COLOR, "Conveyor");
    auto* path = Child(*root, "Path", Vector3::Zero());
    auto& smooth = path->AddComponent<Engine::SmoothPath>();
    // The order of the waypoints sets the direction: from the far end at 20 to z 1, one unit
    // beyond the belt's near edge, so the path leads towards an arriving runner. Its height of 0.1
    // is just above the belt's top at 0.05.
    smooth.SetWaypoints({Engine::PathWaypoint{Vector3(0.0f, 0.1f, FAR)},
                         Engine::PathWaypoint{Vector3(0.0f, 0.1f, NEAR - 1.0f)}});
    auto& food = root->AddComponent<TreadmillEats>();
    // This trigger covers z 1.25 to 1.75, so it is crossed just before the belt begins at 2.
    ObstacleTemplates::AddBox(*root, Vector3(TRACK_WIDTH, 1.0f, 0.5f), Vector3(0.0f, 0.5f, NEAR - 0.5f),
                              true);
    food._eatsObject = {EatsGenerateInfo{Engine::AssetReference("Pickups/Burger"), 1.0f, {}, {}},
                        EatsGenerateInfo{Engine::AssetReference("Pickups/Broccoli"), 1.5f, {}, {}},
                        EatsGenerateInfo{Engine::AssetReference("Pickups/Burger"), 0.5f, {}, {}}};
    // The cart is named by the same constant it is registered under, so the two can't drift apart.
    food._dollyCart = Engine::AssetReference(FanTemplates::TREADMILL_CART);
    food._cartPath = &smooth;
    // The renderer comes from the shape drawn on the belt above, so that call has to stay ahead of
    // this line.
    food.rend = belt->GetComponent<Engine::MeshRenderer>();
    // Start is the near end and end the far one, the reverse of the path's direction.
    food.start = &Child(*root, "Start", Vector3(0.0f, 0.0f, NEAR))->GetTransform();
    food.end = &Child(*root, "End", Vector3(0.0f, 0.0f, FAR))->GetTransform();
    food.speedEat = 6.0f;
    return root;
}

GameObject* BuildPlatform(Engine::Scene& scene) {
    auto* root = GameObject::Create("Platform", &scene);
    // The platform is on the road layer so that the ground rays find it as something to stand on.
    root->SetLayer(GameLayers::ROAD);
    root->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    // The solid box is 0.2 high around -0.1, so its top is at exactly 0 and the root's height is
    // the walking height. The drawn box is 0.22 high and rises 0.01 above it.
    ObstacleTemplates::AddBox(*root, Vector3(2.0f, 0.2f, 3.0f), Vector3(0.0f, -0.1f, 0.0f), false);
    // The zone of the carried controller, off the road layer (the ground rays look for the road).
    ObstacleTemplates::AddBox(*Child(*root, "Carry", Vector3::Zero()), Vector3(2.0f, 2.0f, 3.0f),
                              Vector3(0.0f, 1.0f, 0.0f), true);
    Draw(*root, PrimitiveType::Box, Vector3(2.0f, 0.22f, 3.0f), Vector3(0.0f, -0.1f, 0.0f),
         Color(0.3f, 0.6f, 0.9f), "Platform");
    // The mover finds the platform on its object and hands it each step's displacement.
    root->AddComponent<Platform>();
    ObstacleTemplates::AddCommandedMover(*root, Vector3(1.5f, 0.0f, 0.0f), 2.0f);
    root->AddComponent<ActivationTrigger>();
    return root;
}

}  // namespace

void FanTemplates::Register() {
    using Engine::Templates;
    // The layers are defined before anything is registered, because BuildPlatform puts its root on
    // one of them.
    GameLayers::Define();
    Templates::Register("Obstacles/Fan", BuildFan);
    Templates::Register("Obstacles/FanDown", BuildFanDown);
    Templates::Register("Obstacles/VerticalWall", BuildVerticalWall);
    Templates::Register(TREADMILL_CART, BuildCart);
    Templates::Register("Obstacles/Conveyor", BuildConveyor);
    Templates::Register("Level/Platform", BuildPlatform);
}

}  // namespace Jolvo::Scenes
