/*
 * Builds the Loading and Game scenes in code and registers them, with the location and arena
 * scenes, under their build indices. RegisterAll only hands the builders to the scene manager; a
 * builder fills the scene it is given when that scene is loaded. Loading creates the objects that
 * must outlive it and a loader aimed at the Game scene. BuildGame then creates the managers,
 * cameras and player system and wires them together by pointer and by asset address, so an object
 * has to exist before another can be pointed at it. Both builders take their tuning from a
 * settings record and fall back to default values when it cannot be read.
 */
#include "scenes/Scenes.h"

#include "duels/MiniGameEvents.h"

#include "core/flow/AdaptiveQualitySettingFPS.h"
#include "core/flow/ConfigGame.h"
#include "core/flow/GameAssets.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameSettingsManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/LoadAsyncScene.h"
#include "core/saves/Saves.h"
#include "core/util/NotificationsController.h"
#include "duels/BattleInfoScene.h"
#include "duels/EnergyInfo.h"
#include "effects/PalitraManager.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/Recomposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "kit/core/AnrCheckerHost.h"
#include "kit/core/Orvant.h"
#include "runner/CameraController.h"
#include "runner/LockCameraX.h"
#include "runner/LockCameraY.h"
#include "runner/PlayerSystem.h"
#include "runner/TouchInput.h"
#include "scenes/ArenaScenes.h"
#include "scenes/DeveloperScreens.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/GameServices.h"
#include "scenes/LevelTemplates.h"
#include "scenes/LoadingSceneSettings.h"
#include "scenes/LocationScene.h"
#include "scenes/ObstacleTemplates.h"
#include "scenes/Panels.h"
#include "scenes/PickupTemplates.h"
#include "services/AdvertisingAdapter.h"
#include "services/EventsAnalytics.h"
#include "services/EventsMetaTutorial.h"
#include "services/FirebaseRemoteConfigHandler.h"
#include "services/FirebaseRemoteConfigReporter.h"
#include "services/GameAnalyticsRemoteConfigHandler.h"
#include "services/KitStartup.h"
#include "services/SafeAreaOffset.h"

namespace Jolvo::Scenes {

// Fills the first scene. Its loader replaces this scene with the Game scene in Single mode, so
// each object needed later is passed to DontDestroyOnLoad; the others go away with the scene.
void BuildLoading(Engine::Scene& scene) {
    auto* orvant = Engine::GameObject::Create("Orvant", &scene);
    orvant->AddComponent<OrvantSDK::Orvant>();
    orvant->AddComponent<OrvantSDK::AnrCheckerHost>();
    auto* loader = Engine::GameObject::Create("LoadAsyncScene", &scene);
    auto& load = loader->AddComponent<MyUtilites::LoadAsyncScene>();
    load._scene = GAME_BUILD_INDEX;
    load._mode = Engine::LoadSceneMode::Single;
    load._isAutoInit = true;
    loader->AddComponent<ConfigGame>();

    // The daily notifications, scheduled once per launch; the object outlives the first scene.
    auto values = Engine::Assets::LoadAsset<LoadingSceneSettings>(LOADING_SCENE_SETTINGS);
    // Default values stand in when the record cannot be loaded. The reference v points either into
    // the loaded record or at this local, so neither may go away before its last use below.
    const LoadingSceneSettings fallback;
    const auto& v = values.Result() ? *values.Result() : fallback;
    auto* notifications = Engine::GameObject::Create("NotificationsController", &scene);
    auto& controller = notifications->AddComponent<Jolvek::NotificationsController>();
    controller._notificationsAndroid = v._notificationsAndroid;
    controller._repeatListTimes = v._repeatListTimes;
    controller._androidColor = v._androidColor;
    controller._hour = v._hour;
    controller._minute = v._minute;
    // Passed as a function and not as a value, so the controller gets the state of the kit at the
    // moment it asks and not the state while the scene is being built.
    controller._kitInitialized = [] { return KitStartup::IsInitialized(); };
    Engine::Object::DontDestroyOnLoad(notifications);

    // The remote switches can arrive before the game scene exists: their handlers persist from here.
    auto* remote = Engine::GameObject::Create("RemoteConfig", &scene);
    remote->AddComponent<FirebaseRemoteConfigHandler>();
    remote->AddComponent<GameAnalyticsRemoteConfigHandler>();
    auto& reporter = remote->AddComponent<FirebaseRemoteConfigReporter>();
    reporter._abGroupKey = v._abGroupKey;
    reporter._abTestNameKey = v._abTestNameKey;
    Engine::Object::DontDestroyOnLoad(remote);

    // The analytics catalogue lives for the whole run.
    auto* analytics = Engine::GameObject::Create("EventsAnalytics", &scene);
    analytics->AddComponent<EventsAnalytics>();
    Engine::Object::DontDestroyOnLoad(analytics);

    PlaceKitDebugButton();
}

namespace {

// The main camera with its brain (before the interface camera), then the intro
// camera shown until the run starts and the follow camera that the camera
// controller drives.
Engine::GameObject* BuildMainCamera(Engine::Scene& scene, const GameSceneSettings& v) {
    auto* main = Engine::GameObject::Create("Main Camera", &scene);
    main->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    main->AddComponent<Engine::Camera>();
    // The brain eases over _cameraBlendSeconds when it changes from one virtual camera to another,
    // as from CameraStart to CameraFollow.
    main->AddComponent<Engine::CameraBrain>().SetDefaultBlend(
        {Engine::CameraBlendStyle::EaseInOut, v._cameraBlendSeconds});
    return main;
}

// Builds the two virtual cameras and their controller, and returns the controller so that
// BuildGame can connect it with the player system, which does not exist yet at this point.
CameraController& BuildCameraRig(Engine::Scene& scene, const GameSceneSettings& v) {
    using Engine::GameObject;
    auto* start = GameObject::Create("CameraStart", &scene);
    start->GetTransform().SetPositionAndRotation(v._cameraStartPosition,
                                                 Engine::Quaternion::Euler(v._cameraStartRotation));
    // The higher priority wins: 20 here against 10 on CameraFollow makes this the camera shown
    // first. Keep this number above the other when changing either.
    start->AddComponent<Engine::VirtualCamera>().SetPriority(20);

    auto* follow = GameObject::Create("CameraFollow", &scene);
    follow->GetTransform().SetRotation(Engine::Quaternion::Euler(v._cameraRotation));
    // This reference is used again after more components have been added to the same object, so it
    // relies on AddComponent not moving the existing ones.
    auto& camera = follow->AddComponent<Engine::VirtualCamera>();
    camera.SetPriority(10);
    camera.AddBody<Engine::FramingBody>().SetCameraDistance(v._cameraDistance);
    auto& recomposer = follow->AddComponent<Engine::Recomposer>();
    auto& offset = follow->AddComponent<Engine::CameraOffset>();
    follow->AddComponent<LockCameraX>();
    follow->AddComponent<LockCameraY>();

    auto* object = GameObject::Create("CameraController", &scene);
    object->GetTransform().SetPosition(v._cameraPosition);
    auto& controller = object->AddComponent<CameraController>();
    // The controller gets pointers to components that live on CameraFollow, so that object must
    // stay in the scene as long as the controller uses them.
    controller.SetRig(&camera, &recomposer, &offset);
    controller.SetCameraStart(start);
    controller.SetGameCameraSettings(Engine::AssetReference("Settings/GameCameraSettings"));
    return controller;
}

}  // namespace

// Creates the objects of the runner's scene in a deliberate order: the level manager first, the
// palettes before the game manager, and each object before the one that is given a pointer to it.
// Moving a block can change which object starts first.
void BuildGame(Engine::Scene& scene) {
    using Engine::GameObject;
    auto values = Engine::Assets::LoadAsset<GameSceneSettings>(GAME_SCENE_SETTINGS);
    // Used when the record cannot be read, so the scene is still built, with the default value of
    // each setting.
    const GameSceneSettings fallback;
    const GameSceneSettings& v = values.Result() ? *values.Result() : fallback;
    // The level manager first: its first-frame step also runs first (ExecutionOrder).
    auto& levels = GameObject::Create("LevelManager", &scene)->AddComponent<LevelManager>();
    levels._levelAutoGenerat = Engine::AssetReference(LEVEL_AUTO_GENERATE_TEMPLATE);
    levels._levelSegmentsConfig.SetReference(Engine::AssetReference(LEVEL_SEGMENTS_CONFIG));
    levels._numberlevelLoop = v._numberlevelLoop;
    levels._numberLevelAutoGenerate = v._numberLevelAutoGenerate;

    auto& settings =
        GameObject::Create("GameSettingsManager", &scene)->AddComponent<JolvoManager::GameSettingsManager>();
    // Settings are handed over as references by address. The builder does not look at their
    // content, so a mistyped address is not noticed here.
    settings._obstacleGirlsSettings.SetReference(Engine::AssetReference("Settings/ObstacleGirlsSettings"));
    settings._gameSettings.SetReference(Engine::AssetReference("Settings/GameSettings"));
    settings._storePageSettings.SetReference(Engine::AssetReference("Settings/StorePageSettings"));
    settings._arenaConfig.SetReference(Engine::AssetReference("Settings/ArenaConfig"));
    settings._locationOld.SetReference(Engine::AssetReference("Settings/LocationOld"));
    settings._locationExpensive.SetReference(Engine::AssetReference("Settings/LocationExpensive"));
    settings._levelSettings.SetReference(Engine::AssetReference("Settings/LevelSettings"));
    settings._levelSettingsEasier.SetReference(Engine::AssetReference("Settings/LevelSettingsEasier"));

    BuildMainCamera(scene, v);
    auto* uiCamera = GameObject::Create("CameraUI", &scene);
    uiCamera->AddComponent<Engine::Camera>();
    auto& cameraController = BuildCameraRig(scene, v);
    auto& playerSystem = GameObject::Create("PlayerSystem", &scene)->AddComponent<PlayerSystem>();
    // The camera controller and the player system refer to each other. The rig is built first, and
    // this call closes the circle once the player system exists.
    cameraController.SetMovementSystem(&playerSystem);
    auto& touchInput = GameObject::Create("TouchInput", &scene)->AddComponent<TouchInput>();
    touchInput.SetTouchSettings(Engine::AssetReference("Settings/TouchSettings"));
    playerSystem.SetTouchInput(&touchInput);
    playerSystem.SetCameraController(&cameraController);
    playerSystem.SetPlayerSettings(Engine::AssetReference("Settings/PlayerSettings"));
    auto* light = GameObject::Create("Directional Light", &scene);

    auto& assets = GameObject::Create("GameAssets", &scene)->AddComponent<GameAssets>();
    assets.PfPlayerTransform = Engine::AssetReference(PLAYER_TEMPLATE);
    assets.CameraUI = uiCamera;
    // The pickup and obstacle templates fill in their own entries of the same GameAssets object,
    // so it has to be created before these calls.
    PickupTemplates::SetGameAssets(assets);
    ObstacleTemplates::SetGameAssets(assets);
    // The finishes are appended in the order in which LevelTemplates lists them.
    for (const auto& finish : LevelTemplates::FinishTemplates()) assets.Finish.emplace_back(finish);

    // The palettes before the game manager: its creation selects the level's palette.
    auto& palitra =
        GameObject::Create("PalitraManager", &scene)->AddComponent<JolvoManager::Palitra::PalitraManager>();
    // An unreadable palette is logged and skipped, and the rest keep their order. The later ones
    // move up: of A, B and C with B unreadable, the list holds A and C, with C at index 1.
    for (const std::string& address : v._palitras) {
        auto palette = Engine::Assets::LoadAsset<JolvoManager::Palitra::PalitraAsset>(address);
        // The palette is copied into a shared pointer of its own, because the handle is released
        // at the end of this pass and the manager goes on using the palette.
        if (palette.Result())
            palitra._palitras.push_back(
                std::make_shared<const JolvoManager::Palitra::PalitraAsset>(*palette.Result()));
        else
            Engine::Log::Errorf("Game scene: palette {} cannot be read ({}): left out", address,
                                palette.Error());
        // Released on both paths, and only after the copy or the error text has been taken from
        // the handle.
        palette.Release();
    }

    auto& manager = GameObject::Create("GameManager", &scene)->AddComponent<JolvoManager::GameManager>();
    // These fields are filled after AddComponent has returned, so code that runs while the manager
    // is being created cannot count on them.
    manager.cameraFollow = &cameraController;
    // The player and touch settings are the same addresses that PlayerSystem and TouchInput
    // received above; change them in both places, or the objects will work from different records.
    manager._playerSettings.SetReference(Engine::AssetReference("Settings/PlayerSettings"));
    manager._touchSettings.SetReference(Engine::AssetReference("Settings/TouchSettings"));
    manager._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
    manager._playerSystem = &playerSystem;
    manager._touchInput = &touchInput;
    manager._directionLight = light;
    manager._selectedPlayerAndroid = v._selectedPlayerAndroid;
    BuildAdGate(scene, v);
    BuildHouseBanner(scene, v);
    // Released only here because v may refer to the loaded record, and the ad gate and house
    // banner above still read it.
    values.Release();
    // Measures the frame rate on the first level of the first launch and sets the shadows.
    GameObject::Create("AdaptiveQualitySettingFPS", &scene)
        ->AddComponent<Jolvek::Utils::AdaptiveQualitySettingFPS>();

    GameObject::Create("GameEvents", &scene)->AddComponent<GameEvents>();
    BuildPanelStack(scene);
    BuildGameDeveloperTools(scene);
}

// Makes the scenes and templates known before a scene is loaded. Templates are registered ahead of
// the scenes, whose builders refer to them by address.
void RegisterAll() {
    BattleInfoScene::Register();
    EnergyInfo::Register();
    StepsCompleteData::Register();
    RegisterTemplates();
    RegisterPanelTemplates();
    // The builders are passed as functions and nothing is built here. The index given here is what
    // a loader names: LoadAsyncScene asks for GAME_BUILD_INDEX and so reaches BuildGame.
    Engine::SceneManager::Register(LOADING_BUILD_INDEX, LOADING_SCENE_NAME, BuildLoading);
    Engine::SceneManager::Register(GAME_BUILD_INDEX, GAME_SCENE_NAME, BuildGame);
    Engine::SceneManager::Register(LOCATION_BUILD_INDEX, LOCATION_SCENE_NAME, BuildLocation);
    Engine::SceneManager::Register(ARENA_BUILD_INDEX, ARENA_SCENE_NAME, BuildArena);
    Engine::SceneManager::Register(ARENA_V2_BUILD_INDEX, ARENA_V2_SCENE_NAME, BuildArenaV2);
}

// Each class clears its own statics. A class that gains state meant to be forgotten between runs
// needs its reset called here too, or the next run in the process starts with the old values.
void ResetStatics() {
    Modules::Saves::Saves::ResetCache();
    LevelManager::ResetStatics();
    EventsMetaTutorial::ResetStatics();
    MiniGameEvents::ResetStatics();
    JolvoManager::GameManager::ResetFirstAttempt();
    AdvertisingAdapter::ResetStatics();
    SafeAreaOffset::ResetStatics();
}

}  // namespace Jolvo::Scenes
