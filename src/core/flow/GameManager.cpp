/*
 * Brings up a game scene and spawns its player. Awake publishes the instance; Start settles the
 * worn skin, subscribes to level loading and then asks for the level. The load event leads to
 * OnLevelLoaded, which creates the player and hands it to the touch input, camera and player
 * system. Skin, gift bar and dollar counts live in Saves, and the subscriptions to them last until
 * OnDestroy.
 */
#include "core/flow/GameManager.h"

#include <array>
#include <cmath>

#include "core/flow/GameEvents.h"
#include "core/flow/GameSettingsManager.h"
#include "core/flow/LevelManager.h"
#include "core/saves/Saves.h"
#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneSingleton.h"
#include "runner/skins/SelectedSkin.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

namespace JolvoManager {

GameManager* GameManager::Instance() {
    return Engine::SceneSingleton<GameManager>::CurrentOrFind();
}

// Both flags are static and outlive the scene: the first Awake finds s_created false and sets
// s_firstAttempt to true, the next one sets it back to false.
void GameManager::Awake() {
    s_firstAttempt = !s_created;
    s_created = true;
    Engine::SceneSingleton<GameManager>::Replace(this);
    GameEvents::OnGamePalitra.Invoke();
}

void GameManager::Start() {
    // The check comes first so that FollowSelectedSkin passes on the corrected id.
    CheckSkin();
    FollowSelectedSkin();
    Engine::Application::SetTargetFrameRate(60);
    // Subscribed before LoadLevel, so a load that ends during that call is still heard.
    _levelLoaded = LevelManager::OnLevelLoadAsync.Subscribe([this] { OnLevelLoaded(); });
    if (LevelManager* levels = LevelManager::Instance())
        levels->LoadLevel();
    else
        Engine::Log::Error("GameManager: no LevelManager in the loaded scenes; no level is loaded");
    RecomputeGiftBar();
    _dollarsChanged = Saves::DollarCurrencyFull().OnChanged.Subscribe([](int v) { ReportTotalDollars(v); });
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        // Starts from the camera's own distances, so the kept layer goes back with the value it
        // had.
        std::array<float, 32> distances = camera->LayerCullDistances();
        for (int layer = 0; layer < 32; ++layer)
            if (layer != CULL_KEPT_LAYER) distances[size_t(layer)] = CULL_DISTANCE;
        camera->SetLayerCullDistances(distances);
    }
}

void GameManager::OnDestroy() {
    _levelLoaded.Unsubscribe();
    _dollarsChanged.Unsubscribe();
    _selectedSkinChanged.Unsubscribe();
    Engine::SceneSingleton<GameManager>::Release(this);
}

void GameManager::CheckSkin() {
    if (Saves::IsFirstApplicationStart()) {
        ResetSkin();
        return;
    }
    const std::string id = Saves::SelectedStoreItem().Value();
    GameSettingsManager* settings = GameSettingsManager::Instance();
    if (!settings || !settings->HasItemInStore(id)) {
        Engine::Log::Debug("Skin (" + id + ") is not included in store. Set default instead");
        ResetSkin();
    }
}

void GameManager::FollowSelectedSkin() {
    // The characters that wear the player's skin follow the saved store selection.
    SelectedSkin::Set(Saves::SelectedStoreItem().Value());
    _selectedSkinChanged = Saves::SelectedStoreItem().OnChanged.Subscribe(
        [](std::string id) { SelectedSkin::Set(std::move(id)); });
}

void GameManager::ResetSkin() {
    Saves::SelectedStoreItem().SetValue(_selectedPlayerAndroid);
    Saves::ApplicationVersion().SetValue(Engine::Application::Version());
}

// Up to and including firstLevels the bar moves by firstStep, after that by laterStep, counted
// from zero. k is the number of steps that fill it, and the remainder makes a full bar read 0
// instead of 100. With (5, 6, 20, 17), level 4 gives 80 and level 5 gives 0; level 7 gives 2 * 17
// = 34, and level 11 gives 0, since k is ceil(100 / 17) = 6.
float GameManager::GiftProgress(const Engine::Vector4& periodGift, int levelComplete) {
    const float firstLevels = periodGift.x, firstStep = periodGift.z, laterStep = periodGift.w;
    if (firstLevels < float(levelComplete)) {
        int k = int(std::ceil(100.0f / laterStep));
        float difference = std::max(float(levelComplete) - firstLevels, 0.0f);
        return std::fmod(difference, float(k)) * laterStep;
    }
    int k = int(std::ceil(100.0f / firstStep));
    return float(std::max(levelComplete, 0) % k) * firstStep;
}

void GameManager::RecomputeGiftBar() {
    Engine::Vector4 period = Saves::GetPeriodGift();
    if (GameSettingsManager* manager = GameSettingsManager::Instance())
        if (::GameSettings* settings = manager->GameSettings()) {
            settings->SetGiftProgressDelta(period.w);
            settings->SetGiftProgressDeltaFirst(period.z);
        }
    Saves::GiftProgress().SetValue(GiftProgress(period, Saves::LevelComplete().Value()));
}

void GameManager::ReportTotalDollars(int dollars) {
    const double reached = std::floor(double(dollars) / DOLLARS_REPORT_STEP);
    // The saved counter is the next multiple to report and moves on only after a report. With 7600
    // dollars reached is 3, so a counter at 1 sends 2500, 5000 and 7500 and stops at 4. Without
    // analytics it stays put, and a later change can still send those steps.
    while (reached >= Saves::LevelDollarsAnalytics().Value() && EventsAnalytics::Instance()) {
        EventsAnalytics::Instance()->AnalyticsEventMetaTotalDollars(
            std::to_string(Saves::LevelDollarsAnalytics().Value() * DOLLARS_REPORT_STEP));
        Saves::LevelDollarsAnalytics().Add(1);
    }
}

void GameManager::OnLevelLoaded() {
    Engine::GameObject* spawn = Engine::GameObject::FindWithTag("Respawn");
    if (!spawn) {
        Engine::Log::Errorf("Level '{}' has no object tagged \"Respawn\": no player is created",
                            LevelManager::Namelevel());
        return;
    }
    Jolvek::PlayerSettings* settings = PlayerSettings();
    // The maximum goes first and the minimum second; without settings both are 0.
    Engine::Vector2 healths = settings ? Engine::Vector2(float(settings->MaxXP()), float(settings->MinXp()))
                                       : Engine::Vector2(0.0f, 0.0f);
    ::PlayerHandler* player =
        ::PlayerHandler::CreatePlayer(healths, _playerSystem.Get(), &spawn->GetTransform());
    _playerHandler = player;
    if (!player) return;
    if (TouchInput* input = _touchInput.Get()) input->SetPlayerTransform(&player->GetTransform());
    if (CameraController* camera = cameraFollow.Get())
        camera->Setup(player, spawn->GetTransform().LocalPosition());
    if (PlayerSystem* system = _playerSystem.Get())
        system->StartCoroutine(system->Setup(player, [] { GameEvents::OnGameLoad.Invoke(); }));
}

}  // namespace JolvoManager
