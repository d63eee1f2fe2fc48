/*
 * Turns the saved level count into a level object and announces it. LoadLevel either instantiates
 * the generated level at once or asks GetLevelIndex for a list entry and loads that
 * asynchronously; both paths end in LevelCreated, which records the level before raising the
 * event. Awake must have claimed the singleton and Start must have read the generator switch
 * before LoadLevel can choose the generated path.
 */
#include "core/flow/LevelManager.h"

#include <algorithm>

#include "core/flow/GameSettingsManager.h"
#include "core/flow/LevelController.h"
#include "core/saves/Saves.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Templates.h"

using JolvoManager::GameSettingsManager;
using Modules::Saves::Saves;

using Singleton = Engine::SceneSingleton<LevelManager>;

LevelManager* LevelManager::Instance() {
    if (!Singleton::Current()) {
        // Covers calls made before an Awake has claimed the singleton. Instances already marked as
        // copies are passed over, since they are on their way to destruction.
        for (LevelManager* m : Engine::GameObject::FindObjectsOfType<LevelManager>(true))
            if (!m->_isCopy) {
                Singleton::Replace(m);
                break;
            }
    }
    return Singleton::Current();
}

void LevelManager::ResetStatics() {
    Singleton::Reset();
    s_namelevel.clear();
    OnLevelLoadAsync.Clear();
}

void LevelManager::Awake() {
    if (!Singleton::Claim(this)) {
        _isCopy = true;
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    // Only a root object is kept across scene loads here; a parented one shares its parent's
    // lifetime.
    if (!GetTransform().Parent()) Engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void LevelManager::Start() {
    if (_isCopy) return;
    // Read once per launch: a later change of the switch applies at the next launch.
    _isAutoGeneration = Saves::IsAutoGenerateCheck();
}

void LevelManager::OnDestroy() {
    // The generator's lists and counts end with the launch.
    _levelSegmentsConfig.Release();
    Singleton::Release(this);
}

// Counts below size map to themselves, negatives to 0. Beyond that, whole cycles of size - loop
// are subtracted, so the result stays in loop..size-1. With size 50 and loop 10, n = 90 gives 90 -
// 40 * (80 / 40) = 10.
int LevelManager::LevelIndex(int n, int size, int loop) {
    if (n / size <= 0) return std::max(n, 0);
    return n - (size - loop) * ((n - loop) / (size - loop));
}

int LevelManager::GetLevelIndex(int currentNumberLevel) const {
    GameSettingsManager* settings = GameSettingsManager::Instance();
    const Jolvek::LevelSettings* levels = settings ? settings->LevelSettings() : nullptr;
    const std::string asset =
        settings ? settings->LevelSettingsRef().Reference().Address() : std::string("(none)");
    int size = levels ? int(levels->levels.size()) : 0;
    if (size == 0) {
        Engine::Log::Errorf("Level settings '{}' list no level: no level is loaded", asset);
        return -1;
    }
    int loop = _numberlevelLoop;
    // Keeps the divisor size - loop in LevelIndex at 1 or more. Size 5 with loop 10 clamps to 4,
    // so every count from 5 on repeats entry 4.
    if (loop < 0 || loop >= size) {
        int clamped = std::clamp(loop, 0, size - 1);
        Engine::Log::Errorf(
            "Level settings '{}' list {} level(s), fewer than the loop index {}: looping from {}", asset,
            size, loop, clamped);
        loop = clamped;
    }
    return LevelIndex(currentNumberLevel, size, loop);
}

void LevelManager::LoadLevel() {
    // The previous level object went with the previous scene.
    if (_loadedLevelHandle.IsValid()) _loadedLevelHandle.Release();

    if (_isAutoGeneration && Saves::LevelComplete().Value() >= _numberLevelAutoGenerate) {
        Engine::GameObject* level = Engine::Instantiate(_levelAutoGenerat.Address(), Engine::Vector3::Zero(),
                                                        Engine::Quaternion::Identity());
        LevelController* controller = level ? level->GetComponent<LevelController>() : nullptr;
        // A controller that already has a config keeps its own.
        if (controller && !controller->_levelSegmentsConfig)
            controller->_levelSegmentsConfig = _levelSegmentsConfig.Get();
        LevelCreated(level, -1);
        return;
    }
    int index = GetLevelIndex(Saves::LevelComplete().Value());
    // A non-negative index also proves that the settings manager and its list exist, so both are
    // used unchecked below.
    if (index < 0) return;
    const Jolvek::LevelSettings* levels = GameSettingsManager::Instance()->LevelSettings();
    const Engine::AssetReference& address = levels->levels[size_t(index)];
    _loadedLevelHandle =
        Engine::Assets::InstantiateAsync(address, Engine::Vector3::Zero(), Engine::Quaternion::Identity());
    // The load can finish after this manager is destroyed, so the callback holds a Ref and does
    // nothing once it is empty.
    Engine::Ref<LevelManager> self(this);
    _loadedLevelHandle.OnCompleted([self, index](Engine::InstanceHandle handle) {
        if (LevelManager* manager = self.Get()) manager->LevelCreated(handle.Result(), index);
    });
}

void LevelManager::LevelCreated(Engine::GameObject* level, int index) {
    // Level and name are set before the event because subscribers read them in their handlers.
    _currentLevel = level;
    s_namelevel = level ? level->Name() : std::string();
    // (The engine has no garbage collector: nothing to collect before the announcement.)
    Engine::Trace::Write("level", {{"event", "loaded"}, {"name", s_namelevel}, {"index", index}});
    Engine::Trace::Write("event", {{"name", "OnLevelLoadAsync"}, {"args", ""}});
    OnLevelLoadAsync.Invoke();
}
