#include "core/flow/LoadAsyncScene.h"

#include "core/saves/Saves.h"
#include "engine/core/Application.h"
#include "engine/scene/Wait.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/KitStartup.h"

using Modules::Saves::Saves;

namespace MyUtilites {

void LoadAsyncScene::Awake() {
    if (!_isAutoInit) return;
    // The first use of the saved values creates all of them.
    Saves::GameLaunchedNumber().Add(1);
    if (Saves::PrivacyPolicy().Value() == 1) {
        Engine::PlayerPrefs::SetInt(KIT_CONSENT_KEY, 1);
        Engine::PlayerPrefs::Save();  // the consent keys are flushed when written
    }
    _kitInitialized = KitStartup::OnInitialized().Subscribe([this] { OnKitInitialized(); });
}

void LoadAsyncScene::Start() {
    Engine::QualitySettings::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(60);
}

void LoadAsyncScene::OnKitInitialized() {
    // The game scene is loaded once per launch: a second raise does nothing.
    if (!_isAutoInit) return;
    _isAutoInit = false;
    StartCoroutine(LoadRoutine(_scene));
}

void LoadAsyncScene::LoadSceneGame(int scene) {
    StartCoroutine(LoadRoutine(scene));
}

Engine::Routine LoadAsyncScene::LoadRoutine(int scene) {
    auto op = Engine::SceneManager::LoadSceneAsync(scene, _mode);
    _asyncOperation = op;
    if (!op) co_return;  // an unknown scene is logged by the scene manager
    // A single load activates the new scene itself; this also covers additive loads
    // while the loader lives (its own scene stays loaded then).
    _loadCompleted = op->Completed.Subscribe([scene](Engine::AsyncOperation&) {
        if (Engine::Scene* loaded = Engine::SceneManager::GetSceneByBuildIndex(scene))
            Engine::SceneManager::SetActiveScene(loaded);
    });
    while (!op->IsDone()) co_await Engine::NextFrame();
    op->SetAllowSceneActivation(true);
}

}  // namespace MyUtilites
