/*
 * Builds what the gym player moves and sees, and the ways out of the gym. BuildGymPlayer creates
 * the character and then puts the stick and the bars on the shared canvas, handing them to the
 * controller and the view. BuildGymExits adds the doors in the world and the back button on the
 * canvas. Both need the canvas to exist and are called once per scene.
 */
#include "scenes/LocationPlayer.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gym/BackMetaGame.h"
#include "gym/ExitMetaGame.h"
#include "gym/PlayerMetaController.h"
#include "gym/PlayerView.h"
#include "runner/AnimationState.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;

GameObject* Child(GameObject& parent, const std::string& name, bool active) {
    auto* go = GameObject::CreateChild(name, parent.GetTransform());
    go->SetActive(active);
    return go;
}

// Returns the fill, while the hidden object is its parent, the frame. A caller that wants to show
// the bar has to switch the frame, which it reaches through the fill's parent.
Engine::Image& Bar(GameObject& parent, const char* name, Engine::Vector2 position) {
    auto* go = Place(parent, name, position, {200.0f, 30.0f});
    go->SetActive(false);
    auto& fill = Place(*go, "Fill", {0.0f, 0.0f}, {200.0f, 30.0f})->AddComponent<Engine::Image>();
    fill.SetRaycastTarget(false);
    // The filled type lets progress be shown as a fraction of the image without changing its size.
    fill.SetImageType(Engine::Image::Type::Filled);
    return fill;
}

}  // namespace

GameObject& BuildGymPlayer(Engine::Scene& scene, const LocationSceneSettings& values, GameObject& canvas) {
    auto* player = GameObject::Create("PlayerMeta", &scene);
    player->GetTransform().SetPosition(values._playerPosition);
    auto& body = player->AddComponent<Engine::CharacterController>();
    body.SetRadius(0.5f);
    body.SetHeight(2.0f);
    auto& controller = player->AddComponent<PlayerMetaController>();
    controller._playerMetaConfig.SetReference(Engine::AssetReference("Settings/PlayerMetaConfig"));
    // Only this child is handed over for turning. The bottle stack hangs on the player's root, so
    // it does not turn along through parenting.
    controller._rotateTransform = &Child(*player, "Facing", true)->GetTransform();
    // The carried stack: each bottle the first child of the one below.
    GameObject* stack = Child(*player, "Bottles", true);
    GameObject* bottle = stack;
    for (int i = 0; i < PlayerMetaController::BOTTLE_STACK; ++i) {
        // Each bottle becomes the parent of the next, so hiding one also hides those above it. To
        // show 3 bottles, the first 3 must be active. Only the lowest is stored; the others are
        // reached by going down from child to child.
        bottle = Child(*bottle, "Bottle_" + std::to_string(i), false);
        if (i == 0) controller._bottlesFirst = bottle;
    }

    // The stick, over the lower half of the screen.
    auto* stickArea = Place(canvas, "Joystick", {0.0f, -750.0f}, {1000.0f, 400.0f});
    // The image is fully transparent and is there to receive touches across the stick's whole
    // area.
    stickArea->AddComponent<Engine::Image>().SetColor(Engine::Color(1, 1, 1, 0));
    auto& stick = stickArea->AddComponent<Engine::OnScreenStick>();
    stick.SetMovementRange(values._stickRange);
    auto* handle = Place(*stickArea, "Handle", {0.0f, 0.0f}, {160.0f, 160.0f});
    handle->AddComponent<Engine::Image>().SetRaycastTarget(false);
    stick.SetHandle(&Rect(*handle));
    controller._joystick = &stick;

    auto& view = player->AddComponent<Jolvek::PlayerView>();
    auto* bars = Place(canvas, "PlayerBars", {0.0f, 200.0f}, {300.0f, 200.0f});
    auto& count = Label(*bars, "BottleCount", {0.0f, 60.0f});
    count.SetRaycastTarget(false);
    view._textBottle = &count;
    view._progreeBarImage = &Bar(*bars, "FridgeBar", {0.0f, 0.0f});
    // The view needs both parts of each bar: the fill to show progress, and the frame around it to
    // show or hide the whole.
    view._progreesBar = &view._progreeBarImage->GetTransform().Parent()->GetGameObject();
    view._progreeBarAdministarionImage = &Bar(*bars, "ReceptionBar", {0.0f, -40.0f});
    view._progreesBarAdministration =
        &view._progreeBarAdministarionImage->GetTransform().Parent()->GetGameObject();
    auto* max = Place(*bars, "MaxBar", {0.0f, 100.0f}, {120.0f, 50.0f});
    max->AddComponent<Engine::Image>().SetRaycastTarget(false);
    max->SetActive(false);
    view._maxBar = max;
    return *player;
}

void BuildGymExits(Engine::Scene& scene, const LocationSceneSettings& values, GameObject& canvas) {
    std::vector<ExitMetaGame*> doors;
    // At most two doors are built: a third position in the settings is ignored, and with one
    // position the single door stays without a partner. The names count from 1, so index 0 becomes
    // "ExitDoor_1".
    for (size_t i = 0; i < values._exitDoors.size() && i < 2; ++i) {
        auto* go = GameObject::Create("ExitDoor_" + std::to_string(i + 1), &scene);
        go->GetTransform().SetPosition(values._exitDoors[i]);
        auto& box = go->AddComponent<Engine::BoxCollider>();
        box.SetSize(values._exitDoorSize);
        box.SetIsTrigger(true);
        auto& door = go->AddComponent<ExitMetaGame>();
        door._animator = &go->AddComponent<Engine::Animator>();
        door._animator->SetRuntimeAnimatorController(TriggersController(
            "ExitDoor",
            {Engine::EnumValueName(AnimationState::Open), Engine::EnumValueName(AnimationState::Idle)}));
        door._glowDoor = Child(*go, "Glow", false);
        door._tutorialFinger = Child(*go, "Finger", false);
        door._deactiveDoor = {Child(*go, "TutorialDoor", false)};
        doors.push_back(&door);
    }
    // The link needs both components, so it is made after the loop. It goes both ways, which lets
    // either door reach the other.
    if (doors.size() == 2) {
        doors[0]->_exitMetaGame = doors[1];
        doors[1]->_exitMetaGame = doors[0];
    }

    auto* back = Place(canvas, "BackButton", {-440.0f, 880.0f}, {120.0f, 120.0f});
    back->AddComponent<Engine::Image>();
    auto& button = back->AddComponent<BackMetaGame>();
    back->AddComponent<Engine::Button>().OnClick().AddListener(button, [&button] { button.OnClick(); });
    button._tutorialFinger = Child(*back, "Finger", false);
}

}  // namespace Jolvo::Scenes
