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
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gym/AuPair.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/DashboardTrigger.h"
#include "gym/Fridge.h"
#include "gym/GameHandleMeta.h"
#include "gym/Guest.h"
#include "gym/LocationComponent.h"
#include "gym/LocationEvents.h"
#include "gym/PlayerMetaController.h"
#include "gym/UILocation.h"
#include "gym/WaterMachine.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "scenes/ArenaRatingBoard.h"
#include "scenes/GameLayers.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector2;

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

Engine::Button& AddButton(GameObject& parent, const char* name, Vector2 position) {
    auto* go = Place(parent, name, position, {480.0f, 140.0f});
    go->AddComponent<Engine::Image>();
    Label(*go, "Label", {0.0f, 0.0f});
    return go->AddComponent<Engine::Button>();
}

SkinChangeFight& AddPortrait(GameObject& parent, const char* name, Vector2 position,
                             const std::shared_ptr<const PlayerCharactersAllSkinsSettings>& skins) {
    auto* go = Place(parent, name, position, {240.0f, 240.0f});
    auto& portrait = go->AddComponent<SkinChangeFight>();
    portrait._portrait = &go->AddComponent<Engine::Image>();
    portrait._allSkinsSettings = skins;
    return portrait;
}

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
    auto* root = Place(canvas, "BattlePanel", {0.0f, 0.0f}, {900.0f, 1200.0f});
    auto& panel = root->AddComponent<BattlePanel>();
    panel._assistanceAnimator = &AddTriggerAnimator(*root, "BattlePanel", {"Show", "Hide"});
    panel._loadAsyncScene = &loader;
    panel._energyCounter = &energy;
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
    start.OnClick().AddListener(panel, [&panel] { panel.OpenMiniGame(); });
    panel._btnHireNow = &start;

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

    GameObject* volume = child("BattleTrigger");
    auto& box = volume->AddComponent<Engine::BoxCollider>();
    box.SetSize(values._zoneSize);
    box.SetIsTrigger(true);
    auto& trigger = volume->AddComponent<BattleInfoTrigger>();
    trigger._battlePanel = &panel;
    trigger._miniGameZone = &zone;

    auto* tutorial = GameObject::Create("MiniGameTutorial", &scene);
    tutorial->AddComponent<MiniGameTutorial>()._tutorialFinger =
        GameObject::CreateChild("TutorialFinger", tutorial->GetTransform());
}

// The rating zone and the gym panel it opens: the league board, closed until
// the gym player walks in (the gym's interface and event hub open and close it).
void BuildRatingZone(Engine::Scene& scene, const LocationSceneSettings& values, GameObject& canvas) {
    auto* panel = Place(canvas, "RaitingPanel", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    BuildArenaRatingBoard(*panel);
    panel->SetActive(false);
    auto& ui = GameObject::Create("UILocation", &scene)->AddComponent<UILocation>();
    ui._canvasPanels = {nullptr, nullptr, panel};
    GameObject::Create("LocationEvents", &scene)->AddComponent<LocationEvents>()._uiLocation = &ui;

    auto* zone = GameObject::Create("DashboardTrigger", &scene);
    zone->GetTransform().SetPosition(values._ratingZonePosition);
    auto& box = zone->AddComponent<Engine::BoxCollider>();
    box.SetSize(values._ratingZoneSize);
    box.SetIsTrigger(true);
    zone->AddComponent<DashboardTrigger>();
}

Engine::Transform& Point(Engine::Scene& scene, const char* name, Engine::Vector3 position) {
    auto* go = GameObject::Create(name, &scene);
    go->GetTransform().SetPosition(position);
    return go->GetTransform();
}

template <class T>
T& AddAt(Engine::Scene& scene, const char* name, Engine::Vector3 position) {
    return Point(scene, name, position).GetGameObject().template AddComponent<T>();
}

// The gym's guest layout and the objects the gym manager hands to its
// simulation: the camera for taps, the assistant with its tap area on the
// layer "GuestUI", the water machine with its spots and points, the fridge,
// the money store, the queue's seats and the points where guests appear,
// enter and leave.
void BuildGuestLayout(Engine::Scene& scene, const LocationSceneSettings& values, GameHandleMeta& meta) {
    GameLayers::Define();
    meta.GuestTemplates = values._guestTemplate;
    auto& camera = Point(scene, "GymCamera", values._cameraPosition);
    camera.SetLocalEulerAngles(values._cameraRotation);
    meta._camera = &camera.GetGameObject().AddComponent<Engine::Camera>();

    auto& auPair = AddAt<AuPair>(scene, "AuPair", values._auPairPosition);
    auto* tapArea = GameObject::CreateChild("HireArea", auPair.GetGameObject().GetTransform());
    tapArea->SetLayer(GameLayers::GUEST_UI);
    tapArea->AddComponent<Engine::BoxCollider>().SetSize({1.5f, 2.5f, 1.5f});
    meta._auPair = &auPair;

    meta._waterMachine = &AddAt<WaterMachine>(scene, "WaterMachine", values._waterMachinePosition);
    meta._fridge = &AddAt<Fridge>(scene, "Fridge", values._fridgePosition);
    meta._storage = &AddAt<BunchOfMoneyStorage>(scene, "BunchOfMoneyStorage", {});
    for (size_t i = 0; i < values._waterSpots.size(); ++i)
        meta._waitingQueueBottleTransforms.push_back(
            &Point(scene, ("WaterSpot_" + std::to_string(i)).c_str(), values._waterSpots[i]));
    meta._waterMachinePoint = &Point(scene, "WaterMachinePoint", values._waterMachinePoint);
    meta._waterMachinePointWait = &Point(scene, "WaterMachinePointWait", values._waterMachinePointWait);
    meta._waterPoint = &Point(scene, "WaterPoint", values._waterPoint);

    for (size_t i = 0; i < values._queueSeats.size(); ++i) {
        auto& seat = Point(scene, ("QueueSeat_" + std::to_string(i)).c_str(), values._queueSeats[i]);
        auto* end = GameObject::CreateChild("End", seat);
        meta._waitingQueueTransforms.push_back({&seat, &end->GetTransform()});
    }
    meta._firstPosition = &Point(scene, "GuestSpawn", values._guestSpawn);
    meta._EntrancePosition = &Point(scene, "QueueEntrance", values._entrance);
    meta._exitPosition = &Point(scene, "GuestExit", values._exit);
}

static_assert(std::string_view(GameLayers::GUEST_UI_NAME) == GameHandleMeta::GUEST_UI_LAYER);

// A gym guest: its root carries the tag "Guest" until the gym manager takes it.
GameObject* BuildGuest(Engine::Scene& scene) {
    auto* root = GameObject::Create("Guest", &scene);
    root->SetTag(Guest::TAG);
    root->AddComponent<Guest>();
    return root;
}

}  // namespace

void RegisterLocationTemplates() {
    Engine::Templates::Register(GUEST_TEMPLATE, BuildGuest);
}

std::vector<BattleInfoScene> BattleList(const LocationSceneSettings& values) {
    std::vector<BattleInfoScene> battles;
    for (const LocationBattleSettings& entry : values._battles) {
        if (entry._nameScene != int(SceneName::MiniGameFightPalm) &&
            entry._nameScene != int(SceneName::MiniGameFightPalmV2)) {
            Engine::Log::Errorf("{}: _battles: scene {} is no arena scene; the battle is left out",
                                LOCATION_SCENE_SETTINGS, entry._nameScene);
            continue;
        }
        BattleInfoScene battle;
        battle.NameScene = SceneName(entry._nameScene);
        battle.BattleName.mTerm = entry._battleName.Term();
        battle.CoastBattle = std::max(0, entry._coastBattle);
        battles.push_back(std::move(battle));
    }
    return battles;
}

void BuildLocation(Engine::Scene& scene) {
    const LocationSceneSettings values = Values();
    auto& meta = GameObject::Create("GameHandleMeta", &scene)->AddComponent<GameHandleMeta>();
    meta._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
    meta._nameConfig.SetReference(Engine::AssetReference("Settings/NameEnemy"));
    meta._arenaConfig.SetReference(Engine::AssetReference("Settings/ArenaConfig"));

    auto& loader = GameObject::Create("LoadAsyncScene", &scene)->AddComponent<MyUtilites::LoadAsyncScene>();
    loader._isAutoInit = false;
    loader._mode = Engine::LoadSceneMode::Single;

    // The gym player: a kinematic body that the zone's trigger sees.
    auto* player = GameObject::Create("PlayerMeta", &scene);
    player->GetTransform().SetPosition(values._playerPosition);
    player->AddComponent<PlayerMetaController>();
    player->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    player->AddComponent<Engine::SphereCollider>().SetRadius(0.5f);

    auto* canvas = GameObject::CreateWith<Engine::RectTransform>("LocationCanvas", &scene);
    canvas->AddComponent<Engine::Canvas>();
    meta._canvas.push_back(&canvas->AddComponent<Engine::CanvasGroup>());
    EnergyCounter& energy = BuildEnergyCounter(*canvas, values);
    BattlePanel& panel = BuildBattleCard(*canvas, values, energy, loader);
    BuildArenaZone(scene, values, panel);
    BuildRatingZone(scene, values, *canvas);

    BuildGuestLayout(scene, values, meta);
    // The location starts the gym's simulation on its first frame.
    GameObject::Create("LocationComponent", &scene)->AddComponent<Jolvek::LocationComponent>()._gameMeta =
        &meta;
}

}  // namespace Jolvo::Scenes
