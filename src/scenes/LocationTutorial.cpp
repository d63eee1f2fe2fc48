/*
 * Builds the gym tutorial's objects in a scene: four camera shots, a quest pointer with its
 * targets, and a move hint on the canvas. The targets are looked up once, during the build, from
 * the location's buildings, the meta handle and the scene's root objects, so all of these must be
 * in place beforehand. A target that isn't found doesn't stop the build.
 */
#include "scenes/LocationTutorial.h"

#include <utility>

#include "duels/MiniGameZone.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gym/AuPair.h"
#include "gym/BuildingComponent.h"
#include "gym/CameraTutorialMeta.h"
#include "gym/ExitMetaGame.h"
#include "gym/Fridge.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationComponent.h"
#include "gym/TutorialMove.h"
#include "gym/WaterMachine.h"
#include "gym/Window_QuestPointer.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;

// A shot's camera ranks above the gym camera's own while it is shown.
constexpr int SHOT_PRIORITY = 20;

// The shot starts inactive, so its high priority has no effect on the gym view until something
// activates the object.
Engine::Ref<GameObject> Shot(Engine::Scene& scene, const char* name,
                             const LocationTutorialShotSettings& shot) {
    auto* go = GameObject::Create(name, &scene);
    go->GetTransform().SetPosition(shot._position);
    go->GetTransform().SetLocalEulerAngles(shot._rotation);
    go->AddComponent<Engine::VirtualCamera>().SetPriority(SHOT_PRIORITY);
    go->SetActive(false);
    return go;
}

// The first object of the scene with a T on it, searched from the roots down.
template <class T>
T* FirstInScene(const Engine::Scene& scene) {
    // Roots are tried in scene order and the first hit ends the search, so with two exit doors the
    // one found first wins.
    for (GameObject* root : scene.GetRootGameObjects())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// Returns the first tutorial building of the wanted kind in list order, skipping empty entries, or
// null if there is none. The fallback settings flag both Zone_1 and Bike_1 as tutorial builds with
// id 1, so only `zone` separates them.
Engine::Transform* TutorialBuilding(const Jolvek::LocationComponent& location, bool zone) {
    for (const auto& building : location._buildingComponents)
        if (building && building->IsTutorialBuild() && building->IsZone() == zone)
            return &building->GetTransform();
    return nullptr;
}

template <class T>
Engine::Transform* TransformOf(const Engine::Ref<T>& component) {
    // An unset reference becomes a null target instead of being dereferenced.
    return component ? &component->GetTransform() : nullptr;
}

}  // namespace

CameraTutorialMeta& BuildGymTutorial(Engine::Scene& scene, const LocationTutorialSettings& values,
                                     GameObject& canvas, const GameHandleMeta& meta,
                                     const Jolvek::LocationComponent& location) {
    auto& cameras = GameObject::Create("CameraTutorialMeta", &scene)->AddComponent<CameraTutorialMeta>();
    cameras._cameraFridge = Shot(scene, "TutorialCameraFridge", values._cameraFridge);
    cameras._cameraWaterMachine = Shot(scene, "TutorialCameraWaterMachine", values._cameraWaterMachine);
    cameras._cameraMiniGame = Shot(scene, "TutorialCameraMiniGame", values._cameraMiniGame);
    cameras._cameraMiniGameUpgrade = Shot(scene, "TutorialCameraUpgrade", values._cameraMiniGameUpgrade);

    auto* window = Place(canvas, "QuestPointer", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Stretch(*window);
    auto& pointer = window->AddComponent<Window_QuestPointer>();
    auto* arrow = Place(*window, "Pointer", {0.0f, 0.0f}, {120.0f, 120.0f});
    pointer.pointerRectTransform = &Rect(*arrow);
    auto& image = arrow->AddComponent<Engine::Image>();
    // The arrow lies over the canvas, so it must not catch touches meant for the controls beneath
    // it.
    image.SetRaycastTarget(false);
    pointer.pointerImage = &image;
    pointer._cameraMeta = meta._camera;
    // The gym canvas draws in screen pixels; its camera only renders the interface.
    auto* uiCamera = GameObject::Create("UICamera", &scene);
    auto& camera = uiCamera->AddComponent<Engine::Camera>();
    // A mask of zero selects no layers, so this camera doesn't draw the gym a second time.
    camera.SetCullingMask(0);
    pointer.uiCamera = &camera;

    pointer.targetPosition = TutorialBuilding(location, true);
    pointer.targetPositionTrainer = TutorialBuilding(location, false);
    pointer.targetFridgePosition = TransformOf(meta._fridge);
    pointer.targetWaterMachinePositionr = TransformOf(meta._waterMachine);
    if (AuPair* auPair = meta._auPair.Get()) {
        Engine::Transform* hireArea = auPair->GetTransform().Find("HireArea");
        // Without a HireArea child the pointer falls back to the assistant's own transform, which
        // can move away from the desk.
        pointer.targetAssistantPosition = hireArea ? hireArea : &auPair->GetTransform();
    }
    // The door and the battle zone are found by component type, and their targets are assigned
    // only on a hit.
    if (auto* door = FirstInScene<ExitMetaGame>(scene)) pointer.targetExitGame = &door->GetTransform();
    if (auto* zone = FirstInScene<MiniGameZone>(scene)) pointer._targetBattlePoint = &zone->GetTransform();
    // The settings give only a position here, while the pointer needs a transform, so an empty
    // object carries it.
    auto* upgrade = GameObject::Create("UpgradePoint", &scene);
    upgrade->GetTransform().SetPosition(values._upgradePoint);
    pointer._targetUpgradePoint = &upgrade->GetTransform();

    auto* move = Place(canvas, "TutorialMove", values._moveHintPosition, {400.0f, 200.0f});
    auto* hint = Place(*move, "Hint", {0.0f, 0.0f}, {400.0f, 200.0f});
    hint->AddComponent<Engine::Image>().SetRaycastTarget(false);
    // Only the child is hidden; its parent, which carries TutorialMove, stays active and keeps the
    // pointer to it.
    hint->SetActive(false);
    move->AddComponent<TutorialMove>()._tutorialmMove = hint;
    return cameras;
}

}  // namespace Jolvo::Scenes
