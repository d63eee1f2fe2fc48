/*
 * Builds the gym scene in code from one settings asset. BuildLocation reads the values once,
 * creates the manager, canvas and loader, and then calls the builders in turn; each makes its
 * objects and stores pointers to them in the components that use them. GameHandleMeta and
 * LocationComponent gather most of the parts, so they are created before the steps that fill them.
 * Guests and money packs are not placed here but registered as templates and built on demand. The
 * battle list is checked while it is read, so the card gets only arena scenes.
 */
#include "scenes/LocationScene.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/flow/LoadAsyncScene.h"
#include "core/flow/SceneName.h"
#include "duels/BattleInfoTrigger.h"
#include "duels/BattlePanel.h"
#include "duels/EnergyCounter.h"
#include "duels/MiniGameTutorial.h"
#include "duels/MiniGameZone.h"
#include "duels/SkinChangeFight.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/Primitive.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/assets/Assets.h"
#include "engine/camera/SmoothPath.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMesh.h"
#include "gym/BuildingComponent.h"
#include "gym/BunchOfMoney.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/CameraTutorialMeta.h"
#include "gym/ControllerGuest.h"
#include "gym/DashboardTrigger.h"
#include "gym/Dolars_FX.h"
#include "gym/Fridge.h"
#include "gym/GameHandleMeta.h"
#include "gym/Guest.h"
#include "gym/GuestClothesMeta.h"
#include "gym/LocationComponent.h"
#include "gym/LocationEvents.h"
#include "gym/MetaGameController.h"
#include "gym/PlayerMetaController.h"
#include "gym/Sofa.h"
#include "gym/UILocation.h"
#include "gym/WaterMachine.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "scenes/ArenaRatingBoard.h"
#include "scenes/DeveloperScreens.h"
#include "scenes/GameLayers.h"
#include "scenes/LocationAssistant.h"
#include "scenes/LocationPlayer.h"
#include "scenes/LocationTutorial.h"
#include "scenes/LocationUpgrades.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// Copies the settings out before the handle is released, so the result stays valid without the
// asset. When loading gives no result, the struct's own default values are used and the scene can
// still be built.
LocationSceneSettings Values() {
    auto handle = Engine::Assets::LoadAsset<LocationSceneSettings>(LOCATION_SCENE_SETTINGS);
    LocationSceneSettings values = handle.Result() ? *handle.Result() : LocationSceneSettings{};
    handle.Release();
    return values;
}

// An animator whose controller has only triggers and one idle state.
Engine::Animator& AddTriggerAnimator(GameObject& go, const char* name,
                                     std::initializer_list<const char*> triggers) {
    auto& animator = go.AddComponent<Engine::Animator>();
    animator.SetRuntimeAnimatorController(TriggersController(name, triggers));
    return animator;
}

// A trigger volume (a box) on the object.
Engine::BoxCollider& TriggerBox(GameObject& go, Engine::Vector3 size) {
    auto& box = go.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    return box;
}

// The label is left without text and the click without a handler; the caller adds the listener to
// the returned button.
Engine::Button& AddButton(GameObject& parent, const char* name, Vector2 position) {
    auto* go = Place(parent, name, position, {480.0f, 140.0f});
    go->AddComponent<Engine::Image>();
    Label(*go, "Label", {0.0f, 0.0f});
    return go->AddComponent<Engine::Button>();
}

// The skin settings are shared: the battle card loads them once and passes the same pointer to
// both portraits.
SkinChangeFight& AddPortrait(GameObject& parent, const char* name, Vector2 position,
                             const std::shared_ptr<const PlayerCharactersAllSkinsSettings>& skins) {
    auto* go = Place(parent, name, position, {240.0f, 240.0f});
    auto& portrait = go->AddComponent<SkinChangeFight>();
    portrait._portrait = &go->AddComponent<Engine::Image>();
    portrait._allSkinsSettings = skins;
    return portrait;
}

// The text sits on the counter's own object and the bar on a child 60 below it. The fill is of the
// filled type, so the energy can be shown as a fraction of its width.
EnergyCounter& BuildEnergyCounter(GameObject& canvas, const LocationSceneSettings& values) {
    auto* go = Place(canvas, "Energy", {0.0f, 880.0f}, {400.0f, 80.0f});
    auto& energy = go->AddComponent<EnergyCounter>();
    energy._energyStart = values._energyStart;
    energy._energyText = &go->AddComponent<Engine::Text>();
    auto& fill = Place(*go, "Fill", {0.0f, -60.0f}, {400.0f, 30.0f})->AddComponent<Engine::Image>();
    fill.SetRaycastTarget(false);
    fill.SetImageType(Engine::Image::Type::Filled);
    energy._slicedFill = &fill;
    return energy;
}

// The battle card: the title, the two portraits, the battle view (names,
// damage, health, difficulty, cost, "Start") and the not-enough view
// (countdown, missing energy, "Restore").
BattlePanel& BuildBattleCard(GameObject& canvas, const LocationSceneSettings& values, EnergyCounter& energy,
                             MyUtilites::LoadAsyncScene& loader) {
    // The card itself is not switched off here; it has an animator with the triggers "Show" and
    // "Hide". Of its two views, only the not-enough one starts hidden.
    auto* root = Place(canvas, "BattlePanel", {0.0f, 0.0f}, {900.0f, 1200.0f});
    auto& panel = root->AddComponent<BattlePanel>();
    panel._assistanceAnimator = &AddTriggerAnimator(*root, "BattlePanel", {"Show", "Hide"});
    panel._loadAsyncScene = &loader;
    panel._energyCounter = &energy;
    // The list can be shorter than the one in the settings, because entries that name no arena
    // scene are dropped.
    panel._battleInfoSceneList = BattleList(values);
    panel._scene = LOCATION_BUILD_INDEX;
    panel._localizedEasy = values._localizedEasy;
    panel._localizedNormal = values._localizedNormal;
    panel._localizedHard = values._localizedHard;
    panel._localizedEnergy = values._localizedEnergy;
    panel._textBattleName = &Label(*root, "Title", {0.0f, 520.0f});
    const auto skins = PlayerCharactersAllSkinsSettings::Load();
    panel._playerSkin = &AddPortrait(*root, "PlayerPortrait", {-220.0f, 280.0f}, skins);
    panel._enemySkin = &AddPortrait(*root, "EnemyPortrait", {220.0f, 280.0f}, skins);
    panel._nameEnemy = &Label(*root, "EnemyName", {220.0f, 120.0f});

    auto* battle = Place(*root, "BattleInfo", {0.0f, -200.0f}, {900.0f, 600.0f});
    panel._panelBattleInfo = battle;
    panel._textDamagePlayer = &Label(*battle, "DamagePlayer", {-220.0f, 200.0f});
    panel._textHealthPlayer = &Label(*battle, "HealthPlayer", {-220.0f, 100.0f});
    panel._textDamageEnemy = &Label(*battle, "DamageEnemy", {220.0f, 200.0f});
    panel._textHealthEnemy = &Label(*battle, "HealthEnemy", {220.0f, 100.0f});
    panel._textDifficulty = &Label(*battle, "Difficulty", {0.0f, 0.0f});
    panel._textEnergyStart = &Label(*battle, "EnergyCost", {0.0f, -100.0f});
    auto& start = AddButton(*battle, "Start", {0.0f, -220.0f});
    // The panel and this button belong to the same card, so the captured reference does not
    // outlast what it points to as long as the card is destroyed as a whole.
    start.OnClick().AddListener(panel, [&panel] { panel.OpenMiniGame(); });
    panel._btnHireNow = &start;

    // This view covers exactly the same rectangle as the battle view, so the two must be shown in
    // turn and not together.
    auto* notEnough = Place(*root, "NotEnough", {0.0f, -200.0f}, {900.0f, 600.0f});
    notEnough->SetActive(false);
    panel._panelNotEnough = notEnough;
    panel._textRestoreTime = &Label(*notEnough, "RestoreTime", {0.0f, 150.0f});
    panel._textMissingEnergy = &Label(*notEnough, "MissingEnergy", {0.0f, 50.0f});
    auto& restore = AddButton(*notEnough, "Restore", {0.0f, -220.0f});
    restore.OnClick().AddListener(panel, [&panel] { panel.RestoreEnergyAds(); });
    panel._btnHireNowAds = &restore;
    return panel;
}

// The arena zone: its locked and open looks, the tutorial hint, the opening's
// animator and effect, and the trigger volume that shows the card.
void BuildArenaZone(Engine::Scene& scene, const LocationSceneSettings& values, BattlePanel& panel) {
    auto* root = GameObject::Create("MiniGameZone", &scene);
    root->GetTransform().SetPosition(values._zonePosition);
    auto& zone = root->AddComponent<MiniGameZone>();
    auto child = [root](const char* name) { return GameObject::CreateChild(name, root->GetTransform()); };
    zone._clozeZone = child("Close");
    zone._activeeZone = child("Active");
    zone._tutorialFinger = child("TutorialFinger");
    zone._tutorialFx = child("TutorialFx");
    zone._unlockFX = child("UnlockFX");
    zone._activeAnimator = &AddTriggerAnimator(*root, "MiniGameZone", {"Open"});

    // The trigger volume is a child with its own collider, and the trigger component sits beside
    // that collider. It is given both the card and the zone, so it can check the zone's state as
    // well as open the card.
    GameObject* volume = child("BattleTrigger");
    TriggerBox(*volume, values._zoneSize);
    auto& trigger = volume->AddComponent<BattleInfoTrigger>();
    trigger._battlePanel = &panel;
    trigger._miniGameZone = &zone;

    // The tutorial is a root object apart from the zone, so switching the zone or its looks leaves
    // it untouched. Its finger is a different object from the zone's child of the same name.
    auto* tutorial = GameObject::Create("MiniGameTutorial", &scene);
    tutorial->AddComponent<MiniGameTutorial>()._tutorialFinger =
        GameObject::CreateChild("TutorialFinger", tutorial->GetTransform());
}

// The rating zone and the gym panel it opens: the league board, closed until
// the gym player walks in (the gym's interface and event hub open and close it).
UILocation& BuildRatingZone(Engine::Scene& scene, const LocationSceneSettings& values, GameObject& canvas) {
    auto* panel = Place(canvas, "RaitingPanel", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // The board is built while its panel is still active and is hidden only afterwards.
    BuildArenaRatingBoard(*panel);
    panel->SetActive(false);
    auto& ui = GameObject::Create("UILocation", &scene)->AddComponent<UILocation>();
    // The position in this list identifies the panel: the rating board is at index 2, and the
    // first two slots are kept empty as null. This replaces the whole list, so builders that add
    // their own panel to `ui` have to run after it.
    ui._canvasPanels = {nullptr, nullptr, panel};
    GameObject::Create("LocationEvents", &scene)->AddComponent<LocationEvents>()._uiLocation = &ui;

    auto* zone = GameObject::Create("DashboardTrigger", &scene);
    zone->GetTransform().SetPosition(values._ratingZonePosition);
    auto& box = zone->AddComponent<Engine::BoxCollider>();
    box.SetSize(values._ratingZoneSize);
    box.SetIsTrigger(true);
    zone->AddComponent<DashboardTrigger>();
    return ui;
}

// The object belongs to the scene; callers keep only its transform, as a lasting mark for a
// position from the settings.
Engine::Transform& Point(Engine::Scene& scene, const char* name, Engine::Vector3 position) {
    auto* go = GameObject::Create(name, &scene);
    go->GetTransform().SetPosition(position);
    return go->GetTransform();
}

// The object is moved to its place before the component is added, so a component that reads its
// position at once gets the final one.
template <class T>
T& AddAt(Engine::Scene& scene, const char* name, Engine::Vector3 position) {
    return Point(scene, name, position).GetGameObject().template AddComponent<T>();
}

GameObject* Child(GameObject& parent, const char* name, bool active = true) {
    auto* go = GameObject::CreateChild(name, parent.GetTransform());
    go->SetActive(active);
    return go;
}

// Uses a text mesh, which stands in the world by itself, so unlike the labels made with Label it
// needs no canvas.
Engine::TextMesh& WorldLabel(GameObject& parent, const char* name, Engine::Vector3 offset,
                             bool active = true) {
    auto* go = Child(parent, name, active);
    go->GetTransform().SetLocalPosition(offset);
    return go->AddComponent<Engine::TextMesh>();
}

// The water machine: one model per entry of `_waterMachineModels` with its
// bottle slots, the "count/capacity" label, the MAX label, the tutorial hint
// and the area where bottles are handed over.
WaterMachine& BuildWaterMachine(Engine::Scene& scene, const LocationSceneSettings& values) {
    auto& machine = AddAt<WaterMachine>(scene, "WaterMachine", values._waterMachinePosition);
    GameObject& root = machine.GetGameObject();
    // The order of the settings is the order of the models in _fridgeList. All models and their
    // bottles start hidden, so none is visible until one is switched on.
    for (int slots : values._waterMachineModels) {
        WaterMachineInfo model;
        model.Fridge = Child(root, ("Cooler_" + std::to_string(slots)).c_str(), false);
        // The bottle count is limited to 0 to 100: an entry of -3 gives a model without bottles
        // and one of 250 gives 100. The model's name still shows the number from the settings.
        for (int i = 0; i < std::clamp(slots, 0, 100); ++i)
            model.WaterBottleList.push_back(
                Child(*model.Fridge, ("Bottle_" + std::to_string(i)).c_str(), false));
        machine._fridgeList.push_back(std::move(model));
    }
    machine._numberBottleInMachine = &WorldLabel(root, "BottleCount", {0.0f, 2.5f, 0.0f});
    auto* max = Child(root, "MaxLabel", false);
    max->GetTransform().SetLocalPosition({0.0f, 3.2f, 0.0f});
    // The text is fixed, so only the label's visibility and animation change. It sits 0.7 above
    // the bottle count and does not cover it.
    max->AddComponent<Engine::TextMesh>().SetText("MAX");
    machine._animatorTextMax = &AddTriggerAnimator(*max, "WaterMachineMax", {WaterMachine::MAX_TRIGGER});
    machine._tutorialFinger = Child(root, "TutorialFinger", false);
    machine._tutorialFx = Child(root, "TutorialFx", false);
    // The area is a child of its own, so the hand-over volume can be switched without touching the
    // machine's models or labels.
    auto& area = TriggerBox(*Child(root, "Area"), {3.0f, 2.0f, 3.0f});
    machine._area = &area.GetGameObject();
    machine._areaCollider = &area;
    return machine;
}

// The fridge: its own trigger volume (the area) and the tutorial hint.
Fridge& BuildFridge(Engine::Scene& scene, const LocationSceneSettings& values) {
    auto& fridge = AddAt<Fridge>(scene, "Fridge", values._fridgePosition);
    GameObject& root = fridge.GetGameObject();
    // Here the trigger volume is on the fridge itself, unlike the water machine's. Switching _area
    // off therefore hides only the marker, and the volume has to be switched through
    // _areaCollider.
    fridge._areaCollider = &TriggerBox(root, {3.0f, 2.0f, 3.0f});
    fridge._area = Child(root, "AreaMarker");
    fridge._tutorialFinger = Child(root, "TutorialFinger", false);
    fridge._tutorialFx = Child(root, "TutorialFx", false);
    return fridge;
}

// A machine's money pile: where a new pack appears (its hips, above the
// machine's floor) and the floor zone its packs land on (a unit quad, hidden
// on the first frame, scaled to the settings' side).
BunchOfMoney& BuildMoneyPile(GameObject& machine, const LocationSceneSettings& values) {
    auto* pile = Child(machine, "MoneyPile");
    auto& money = pile->AddComponent<BunchOfMoney>();
    // Packs are created by template name, so RegisterLocationTemplates has to run before the first
    // pack is made.
    money.dollarsTemplate = DOLLAR_PACK_TEMPLATE;
    auto* hips = Child(*pile, "Hips");
    hips->GetTransform().SetLocalPosition({0.0f, 1.2f, 0.0f});
    money._hips = &hips->GetTransform();
    auto* zone = Child(machine, "MoneyZone");
    zone->GetTransform().SetLocalPosition(values._moneyZoneOffset);
    // The limits keep the zone usable: 0 would shrink the quad to a point and becomes 0.1, while
    // 50 becomes 10. As the quad measures 1 by 1, the scale equals the side length, so 2 gives a
    // zone of 2 by 2.
    const float side = std::clamp(values._moneyZoneSize, 0.1f, 10.0f);
    zone->GetTransform().SetLocalScale({side, 1.0f, side});
    zone->AddComponent<Engine::MeshRenderer>().SetSharedMesh(
        Engine::Primitive::MakeMesh(Engine::PrimitiveType::Plane, {1.0f, 1.0f, 1.0f}));
    money.zone = &zone->GetTransform();
    return money;
}

// A zone or machine: its trigger volume, its view (the looks' animator, the
// built model's animator, the build's particles), its lock, price and level
// labels, floor quads and tutorial hint; a machine also has the guest's seat,
// the training's progress bar, its money pile and the path a guest walks from
// the water machine's wait point to the seat.
Jolvek::BuildingComponent& BuildBuilding(Engine::Scene& scene, const LocationSceneSettings& values,
                                         const LocationBuildingSettings& entry, GameHandleMeta& meta) {
    // Zones and machines share everything up to the check of _isZone. A new building starts in its
    // unbuilt look: "Unbuilt" and "QuadLocked" are on, while "Built", the lock marks, the outline
    // and the other two quads are off.
    auto* root = GameObject::Create(entry._name, &scene);
    root->GetTransform().SetPosition(entry._position);
    TriggerBox(*root, entry._size);
    auto& view = root->AddComponent<Jolvek::Builnding>();
    view.anim = &AddTriggerAnimator(*root, "Building",
                                    {Jolvek::Builnding::TRIGGER_INACTIVE, Jolvek::Builnding::TRIGGER_ACTIVE,
                                     Jolvek::Builnding::TRIGGER_OPEN, Jolvek::Builnding::TRIGGER_READY});
    GameObject* built = Child(*root, "Built", false);
    // The built model has its own animator, apart from the one on the root, because it answers to
    // only two of the four triggers.
    view.AnimBuilding = &AddTriggerAnimator(
        *built, "BuiltModel", {Jolvek::Builnding::TRIGGER_OPEN, Jolvek::Builnding::TRIGGER_READY});
    auto& fx = Child(*root, "BuildFX")->AddComponent<Engine::ParticleSystem>();
    fx.SetPlayOnAwake(false);
    view.builndingFX = &fx;

    auto& b = root->AddComponent<Jolvek::BuildingComponent>();
    b._id = entry._id;
    b._name = entry._name;
    b._isZone = entry._isZone;
    b._isTutorialBuild = entry._isTutorialBuild;
    b._animationName = entry._animationName;
    b._lockBuilding = Child(*root, "Lock", false);
    b._unlockBuilding = Child(*root, "Unlock", false);
    b._lines.push_back(Child(*root, "Outline", false));
    b._disableObject.push_back(Child(*root, "Unbuilt"));
    // The same object carries the built model's animator and is listed here, so switching the list
    // on also brings that animator into view.
    b._activeObject.push_back(built);
    b._worldTutorial = Child(*root, "TutorialHint", false);
    b._activeQuad = Child(*root, "QuadAffordable", false);
    b._deactiveQuad = Child(*root, "QuadUnaffordable", false);
    b._deactiveQuadTutorial = Child(*root, "QuadLocked");
    b._textBuildOpen = &WorldLabel(*root, "LevelLabel", {0.0f, 0.2f, 0.0f}, false);
    b._textBuildDeactive = &WorldLabel(*root, "PriceLabelGrey", {0.0f, 0.2f, 0.5f}, false);
    auto* canvas = CreateUI("PriceCanvas", root->GetTransform());
    canvas->AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::WorldSpace);
    b._textBuild = &Label(*canvas, "Price", {60.0f, 0.0f});
    b._coinSpriteRenderer =
        &Place(*canvas, "CurrencyIcon", {-120.0f, 0.0f}, {80.0f, 80.0f})->AddComponent<Engine::Image>();
    // A zone ends here and has no seat, progress bar, money pile or guest path. Code that uses
    // those fields must first make sure that the building is a machine.
    if (entry._isZone) {
        b._textBuildZone = &WorldLabel(*root, "ZonePriceLabel", {0.0f, 0.2f, -0.5f});
        b._hammerImage =
            &Place(*canvas, "HammerIcon", {-120.0f, -90.0f}, {80.0f, 80.0f})->AddComponent<Engine::Image>();
        return b;
    }

    GameObject* seat = Child(*root, "GuestSeat");
    seat->GetTransform().SetLocalPosition({0.0f, 0.0f, -0.8f});
    AddTriggerAnimator(*seat, "GuestSeat",
                       {Jolvek::BuildingComponent::SEAT_PLAY, Jolvek::BuildingComponent::SEAT_IDLE});
    // The transform is handed over for the guest's place. The guest path below ends at this same
    // seat, so moving the seat moves the path's end with it when the scene is built.
    b._guestBuilding = &seat->GetTransform();
    b._disableObjectTraining.push_back(Child(*root, "IdleLook"));
    auto* bar = CreateUI("TrainingProgress", root->GetTransform());
    bar->AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::WorldSpace);
    bar->GetTransform().SetLocalPosition({0.0f, 2.5f, 0.0f});
    auto& progress = bar->AddComponent<Jolvek::WorldBuildingUI>();
    progress._isLookAtCamera = true;
    auto& fill = Place(*bar, "Fill", {0.0f, 0.0f}, {300.0f, 40.0f})->AddComponent<Engine::Image>();
    fill.SetImageType(Engine::Image::Type::Filled);
    progress._progressBar = &fill;
    progress._textProgress = &Label(*bar, "Seconds", {0.0f, 60.0f});
    // Hidden after its links are set, since a machine starts without a training in progress.
    bar->SetActive(false);
    b._worldTrainingProgressBar = &progress;
    b._packMoney = &BuildMoneyPile(*root, values);
    b._guestClearTrainerPartical = &Child(*root, "MoneyFX", false)->AddComponent<Engine::ParticleSystem>();
    b._guestClearTrainerPartical->SetPlayOnAwake(false);

    auto& path = Child(*root, "GuestPath")->AddComponent<Engine::SmoothPath>();
    // The waypoints are world positions, so the path is moved from the machine to the world's
    // origin. Left on a machine at x = 5, it would shift its points by 5.
    path.GetTransform().SetPosition({});
    // The seat's world position is read after its offset has been set. For a machine at (5, 0, 2)
    // the path ends at (5, 0, 1.2).
    path.SetWaypoints({{values._waterMachinePointWait}, {seat->GetTransform().Position()}});
    // Each path is stored together with its machine, so the manager can find the way that leads to
    // a given one. Zones add no entry.
    meta._trainerDollyPositionList.push_back({&path, &b});
    return b;
}

// Every zone and machine of the settings; zones open one after another among
// all zones of the gym.
void BuildBuildings(Engine::Scene& scene, const LocationSceneSettings& values, GameHandleMeta& meta,
                    Jolvek::LocationComponent& location) {
    std::vector<Engine::Ref<Jolvek::BuildingComponent>> zones;
    for (const LocationBuildingSettings& entry : values._buildings) {
        auto& b = BuildBuilding(scene, values, entry, meta);
        location._buildingComponents.push_back(&b);
        if (b.IsZone()) zones.push_back(&b);
    }
    // The list is complete only after the first loop, so it is handed out in a second one. Each
    // zone gets all zones in the order of the settings, itself included: with zones A, B and C, B
    // also receives A, B and C.
    for (const auto& zone : zones) zone->_cloneBuilding = zones;
}

// The gym's guest layout and the objects the gym manager hands to its
// simulation: the camera for taps, the water machine with its spots and points, the fridge,
// the money store, the queue's seats and the points where guests appear,
// enter and leave.
void BuildGuestLayout(Engine::Scene& scene, const LocationSceneSettings& values, GameHandleMeta& meta) {
    // The layers are set up before BuildAssistant, which runs later, puts its tap area on one of
    // them.
    GameLayers::Define();
    meta.GuestTemplates = values._guestTemplate;
    auto& camera = Point(scene, "GymCamera", values._cameraPosition);
    camera.SetLocalEulerAngles(values._cameraRotation);
    meta._camera = &camera.GetGameObject().AddComponent<Engine::Camera>();

    meta._waterMachine = &BuildWaterMachine(scene, values);
    meta._fridge = &BuildFridge(scene, values);
    meta._storage = &AddAt<BunchOfMoneyStorage>(scene, "BunchOfMoneyStorage", {});
    meta._storage->_pfMoney = DOLLAR_PACK_TEMPLATE;
    // The order of the settings is kept, so an index in the queue list is the same as the number
    // in the spot's name.
    for (size_t i = 0; i < values._waterSpots.size(); ++i)
        meta._waitingQueueBottleTransforms.push_back(
            &Point(scene, ("WaterSpot_" + std::to_string(i)).c_str(), values._waterSpots[i]));
    meta._waterMachinePoint = &Point(scene, "WaterMachinePoint", values._waterMachinePoint);
    meta._waterMachinePointWait = &Point(scene, "WaterMachinePointWait", values._waterMachinePointWait);
    meta._waterPoint = &Point(scene, "WaterPoint", values._waterPoint);

    for (size_t i = 0; i < values._queueSeats.size(); ++i) {
        auto& seat = Point(scene, ("QueueSeat_" + std::to_string(i)).c_str(), values._queueSeats[i]);
        // The end point is created without an offset, so both transforms of the pair start at the
        // seat's own position.
        auto* end = GameObject::CreateChild("End", seat);
        meta._waitingQueueTransforms.push_back({&seat, &end->GetTransform()});
    }
    auto& sofa = AddAt<Engine::BoxCollider>(scene, "SofaArea", values._sofaPosition);
    sofa.SetSize(values._sofaSize);
    // Lifts the box by half its height, so that the sofa's area stands on its position and does
    // not reach below it.
    sofa.SetCenter({0.0f, values._sofaSize.y / 2.0f, 0.0f});
    sofa.SetIsTrigger(true);
    sofa.GetGameObject().AddComponent<Sofa>();
    meta._firstPosition = &Point(scene, "GuestSpawn", values._guestSpawn);
    meta._EntrancePosition = &Point(scene, "QueueEntrance", values._entrance);
    meta._exitPosition = &Point(scene, "GuestExit", values._exit);
}

// The layer's name is written in two headers, and the tap check depends on both being equal.
// Comparing through string_view compares the text and not the addresses, and a change to just one
// of them stops the build.
static_assert(std::string_view(GameLayers::GUEST_UI_NAME) == GameHandleMeta::GUEST_UI_LAYER);

// An inactive child of a guest with its own animator of the given triggers (a bubble).
GameObject& Bubble(GameObject& root, const char* name, std::initializer_list<const char*> triggers,
                   Engine::Ref<Engine::Animator>& animator) {
    // All bubbles take the same place above the head and start hidden, so only one should be shown
    // at a time. The animator is returned through the reference parameter because the guest stores
    // it in a field of its own.
    auto* go = GameObject::CreateChild(name, root.GetTransform());
    go->GetTransform().SetLocalPosition({0.0f, 2.3f, 0.0f});
    animator = &AddTriggerAnimator(*go, name, triggers);
    go->SetActive(false);
    return *go;
}

// A gym guest: its root carries the tag "Guest" until the gym manager takes
// it, a body that physics does not move (the guest's walks place it) but
// that trigger volumes see, the navigation agent of its walk to the exit,
// its look, and under it the animated body with three hair variants, the
// bottle, the three bubbles and the equipment of the hand-held trainings.
GameObject* BuildGuest(Engine::Scene& scene) {
    // Built once per guest, from the registered template. The guest gets its parts by pointer, so
    // a part that is renamed here still works, while one that is removed leaves its field empty.
    auto* root = GameObject::Create("Guest", &scene);
    root->SetTag(Guest::TAG);
    auto& rb = root->AddComponent<Engine::Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
    auto& collider = root->AddComponent<Engine::CapsuleCollider>();
    collider.SetRadius(0.3f);
    collider.SetHeight(1.8f);
    // Half of the height of 1.8, so the capsule stands on the root's origin. The body mesh below
    // uses the same height and centre and covers the collider.
    collider.SetCenter({0.0f, 0.9f, 0.0f});
    auto& agent = root->AddComponent<Engine::NavMeshAgent>();
    // Takes the speed from ControllerGuest, so a change to that constant also changes the agent's
    // walk to the exit.
    agent.SetSpeed(ControllerGuest::speed);
    agent.SetRadius(0.3f);
    auto& guest = root->AddComponent<Guest>();
    guest._rb = &rb;
    guest._guestCollider = &collider;

    std::vector<const char*> triggers{Guest::WALK,        Guest::WALK_BOTTLE, Guest::IDLE,
                                      Guest::IDLE_V03,    Guest::SEAT_SOFA,   Guest::SIT_SOFA_IDLE,
                                      Guest::IDLE_BOTTLE, Guest::IDLE_ERROR,  Guest::IDLE_BOTTLE_ERROR};
    // Adds one trigger for each value of the training enum, so a new training gets its trigger
    // without a change here. The list must be complete before the controller is made from it.
    for (const auto& [name, kind] : EnumNames(AnimationPlayTraining{})) triggers.push_back(name);
    auto* body = GameObject::CreateChild("Body", root->GetTransform());
    auto& animator = body->AddComponent<Engine::Animator>();
    animator.SetRuntimeAnimatorController(TriggersController("Guest", triggers));
    guest._animatorGuest = &animator;
    auto& skin = body->AddComponent<Engine::SkinnedMeshRenderer>();
    skin.SetSharedMesh(
        Engine::Primitive::MakeMesh(Engine::PrimitiveType::Capsule, {0.6f, 1.8f, 0.6f}, {0.0f, 0.9f, 0.0f}));
    guest._guestSkin = &skin;
    auto& clothes = root->AddComponent<GuestClothesMeta>();
    clothes._guestConfig.SetReference(Engine::AssetReference("Settings/GuestConfig"));
    // The clothes component shares the renderer with the guest, so both work on the same body.
    clothes._enemySkin = &skin;
    // The variants differ only in size: 0.35, 0.40 and 0.45. They are children of the animated
    // body and move with it.
    for (int i = 0; i < 3; ++i) {
        auto* hair = GameObject::CreateChild("Hair_" + std::to_string(i), body->GetTransform());
        auto& renderer = hair->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer.SetSharedMesh(Engine::Primitive::MakeMesh(
            Engine::PrimitiveType::Sphere, Engine::Vector3::One() * (0.35f + 0.05f * float(i)),
            {0.0f, 1.8f, 0.0f}));
        clothes._enemyHair.push_back(&renderer);
    }

    auto* bottle = GameObject::CreateChild("Bottle", root->GetTransform());
    bottle->GetTransform().SetLocalPosition({0.35f, 1.0f, 0.2f});
    bottle->SetActive(false);
    guest._bottle = bottle;
    guest._worldUI = &Bubble(*root, "WorldUI", {Guest::SMILE}, guest._worldUIAnimator);
    guest._worldUIBottle =
        &Bubble(*root, "WorldUIBottle", {Guest::SHOW_NOTIFICATION}, guest._worldUIBottleAnimator);
    guest._worldUIError =
        &Bubble(*root, "WorldUIError", {Guest::SHOW_NOTIFICATION}, guest._worldUITakeBottleAnimator);
    // Only these three trainings have hand-held equipment. A lookup for another kind finds no
    // object, so code that reads the map has to allow for that.
    for (AnimationPlayTraining kind :
         {AnimationPlayTraining::Boxing, AnimationPlayTraining::Dumbell, AnimationPlayTraining::Barbell}) {
        auto* equipment = GameObject::CreateChild(std::string("Equipment_") + Engine::EnumValueName(kind),
                                                  root->GetTransform());
        equipment->SetActive(false);
        guest._guestEquipment[kind] = equipment;
    }
    return root;
}

// A money pack: a trigger volume the gym player or an assistant collects it
// by, its label, and the two collection effects (player, assistant).
GameObject* BuildDollarPack(Engine::Scene& scene) {
    // The template's builder receives only the scene, so the settings are read again for each pack
    // that is built.
    const LocationSceneSettings values = Values();
    auto* root = GameObject::Create("DollarPack", &scene);
    // The raised centre makes the volume stand on the floor: a height of 0.4 gives a centre at
    // 0.2.
    TriggerBox(*root, values._packSize).SetCenter({0.0f, values._packSize.y / 2.0f, 0.0f});
    auto& pack = root->AddComponent<Dolars_FX>();
    pack.tmp = &WorldLabel(*root, "Label", {0.0f, 0.6f, 0.0f});
    // Each name is paired with the address of the field that should hold its object, so one loop
    // body can fill both fields. The effects start hidden.
    for (auto [name, effect] :
         {std::pair{"PlayerFX", &pack.dollarPlayerFX}, {"AssistentFX", &pack.dollarAssistentFX}}) {
        auto* fx = Child(*root, name, false);
        fx->AddComponent<Engine::ParticleSystem>();
        *effect = fx;
    }
    return root;
}

}  // namespace

// Must run before the gym asks for a guest or a pack, since both are requested by these names.
void RegisterLocationTemplates() {
    Engine::Templates::Register(GUEST_TEMPLATE, BuildGuest);
    Engine::Templates::Register(DOLLAR_PACK_TEMPLATE, BuildDollarPack);
}

// The order is kept but gaps are closed: if the second of three entries is dropped, the third ends
// up at index 1. An index in the result is therefore not always the index in the settings.
std::vector<BattleInfoScene> BattleList(const LocationSceneSettings& values) {
    std::vector<BattleInfoScene> battles;
    for (const LocationBattleSettings& entry : values._battles) {
        // The number is compared as an integer before it is turned into a SceneName, so the card
        // does not receive a value that stands for no arena scene.
        if (entry._nameScene != int(SceneName::MiniGameFightPalm) &&
            entry._nameScene != int(SceneName::MiniGameFightPalmV2)) {
            Engine::Log::Errorf("{}: _battles: scene {} is no arena scene; the battle is left out",
                                LOCATION_SCENE_SETTINGS, entry._nameScene);
            continue;
        }
        BattleInfoScene battle;
        battle.NameScene = SceneName(entry._nameScene);
        // Stores the translation term and not the text, so the name can still follow the chosen
        // language.
        battle.BattleName.mTerm = entry._battleName.Term();
        // A negative cost would add energy when subtracted, so it is raised to 0 and the battle
        // becomes free.
        battle.CoastBattle = std::max(0, entry._coastBattle);
        battles.push_back(std::move(battle));
    }
    return battles;
}

// The order of the steps matters: the canvas comes before the panels, the energy counter and
// loader before the card, the card before its zone, and the interface before the builders that
// receive it.
void BuildLocation(Engine::Scene& scene) {
    const LocationSceneSettings values = Values();
    // The floor guests walk on to the exit; without it they walk straight.
    Engine::NavMesh::LoadArea(values._walkableArea);
    auto& meta = GameObject::Create("GameHandleMeta", &scene)->AddComponent<GameHandleMeta>();
    meta._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
    meta._nameConfig.SetReference(Engine::AssetReference("Settings/NameEnemy"));
    meta._arenaConfig.SetReference(Engine::AssetReference("Settings/ArenaConfig"));

    // The battle card is the one that uses this loader. Its target scene is not set here, and the
    // single mode means that the loaded scene replaces the gym.
    auto& loader = GameObject::Create("LoadAsyncScene", &scene)->AddComponent<MyUtilites::LoadAsyncScene>();
    loader._isAutoInit = false;
    loader._mode = Engine::LoadSceneMode::Single;

    auto* canvas = GameObject::CreateWith<Engine::RectTransform>("LocationCanvas", &scene);
    canvas->AddComponent<Engine::Canvas>();
    meta._canvas.push_back(&canvas->AddComponent<Engine::CanvasGroup>());
    // The gym player, walked with the stick; the zones' triggers see its controller.
    BuildGymPlayer(scene, values, *canvas);
    BuildGymExits(scene, values, *canvas);
    EnergyCounter& energy = BuildEnergyCounter(*canvas, values);
    BattlePanel& panel = BuildBattleCard(*canvas, values, energy, loader);
    BuildArenaZone(scene, values, panel);
    UILocation& ui = BuildRatingZone(scene, values, *canvas);
    BuildUpgradeDesk(scene, values, *canvas, ui);
    BuildUpgradeZones(scene, values);

    auto& controller = GameObject::Create("MetaGameController", &scene)->AddComponent<MetaGameController>();
    auto* fade = Place(*canvas, "FadeImage", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Stretch(*fade);
    controller._fadeImage = &fade->AddComponent<Engine::Image>();
    // The fade covers the whole canvas, so it starts switched off and does not hide the gym or
    // catch taps.
    fade->SetActive(false);

    BuildGuestLayout(scene, values, meta);
    // The assistant (tapped on the layer "GuestUI"), its desk, panels and hint.
    meta._auPair = &BuildAssistant(scene, values, *canvas, ui);
    // The location starts the gym's simulation on its first frame.
    auto& location =
        GameObject::Create("LocationComponent", &scene)->AddComponent<Jolvek::LocationComponent>();
    location._gameMeta = &meta;
    location._buildButton = &BuildBuildButton(*canvas);
    // Fills two lists at once: the buildings in the location and the guest paths in the manager.
    // It runs before the tutorial, which receives both objects.
    BuildBuildings(scene, values, meta, location);
    const CameraTutorialMeta& shots = BuildGymTutorial(scene, values._tutorial, *canvas, meta, location);
    // The developer tools reuse the tutorial's four cameras, so they can only be built after the
    // tutorial has created them.
    BuildGymDeveloperTools(scene, {shots._cameraFridge, shots._cameraWaterMachine, shots._cameraMiniGame,
                                   shots._cameraMiniGameUpgrade});
}

}  // namespace Jolvo::Scenes
