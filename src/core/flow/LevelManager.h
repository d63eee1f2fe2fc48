#pragma once
// Picks and creates the level for the saved progress. Its first instance lives
// for the launch (it survives every game-scene reload); later copies destroy
// themselves. It runs its first-frame step before the other game-scene
// components (ExecutionOrder), so the generator switch it reads there also
// applies to the launch's first level.
#include <string>

#include "core/flow/LevelSegmentsConfig.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/InstanceHandle.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class LevelManager : public Engine::Behaviour {
public:
    static constexpr int EXECUTION_ORDER = -100;

    // Set in the scene.
    Engine::AssetReference _levelAutoGenerat;  // the generated level's template
    // The generator's settings asset, handed to the generated level. Held here,
    // it lives for the launch, so its lists and counts carry from level to level.
    SettingsAssetRef<LevelSegmentsConfig> _levelSegmentsConfig;
    int _numberlevelLoop = 0;
    int _numberLevelAutoGenerate = 30;

    // Raised when the level object exists.
    static inline Engine::Event<> OnLevelLoadAsync;
    // The loaded level's name (empty at first); sent with the level events.
    static const std::string& Namelevel() { return s_namelevel; }
    static void SetNamelevel(std::string name) { s_namelevel = std::move(name); }

    static LevelManager* Instance();

    // Releases the previous level's handle and creates the level for Saves.LevelComplete.
    void LoadLevel();
    // The entry of the level list for a level count. A list shorter than the
    // loop index, or of its length, is logged (naming the asset) and the loop
    // index clamped into the list; -1 for an empty list.
    int GetLevelIndex(int currentNumberLevel) const;
    // The index rule itself, for a list of `size` (> 0) entries and a loop index in 0..size-1.
    static int LevelIndex(int currentNumberLevel, int size, int loop);

    Engine::GameObject* CurrentLevel() const { return _currentLevel.Get(); }
    void SetCurrentLevel(Engine::GameObject* level) { _currentLevel = level; }
    bool IsAutoGeneration() const { return _isAutoGeneration; }

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Forgets the launch's statics (the host between runs, tests).
    static void ResetStatics();

private:
    // `index`: the entry of the level list, -1 for the generated level.
    void LevelCreated(Engine::GameObject* level, int index);

    Engine::Ref<Engine::GameObject> _currentLevel;
    Engine::InstanceHandle _loadedLevelHandle;
    bool _isAutoGeneration = false;
    bool _isCopy = false;

    static inline std::string s_namelevel;
};
