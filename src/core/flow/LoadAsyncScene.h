#pragma once
// Loads a scene by build index. With _isAutoInit (the first scene's start-up
// loader) it counts the launch when created, mirrors the game's privacy
// acceptance into the kit's consent key, and loads the game scene once, when
// the kit has finished its start-up. Without it, it is a plain loader.
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"

namespace MyUtilites {

class LoadAsyncScene : public Engine::Behaviour {
public:
    static constexpr const char* KIT_CONSENT_KEY = "OrvantGDPR";

    int _scene = 1;
    Engine::LoadSceneMode _mode = Engine::LoadSceneMode::Single;
    bool _isAutoInit = true;
    std::shared_ptr<Engine::AsyncOperation> _asyncOperation;

    // Start the load routine at once, without the start-up gate.
    void LoadSceneGame() { LoadSceneGame(_scene); }
    void LoadSceneGame(int scene);

    void Awake() override;
    void Start() override;

private:
    void OnKitInitialized();
    Engine::Routine LoadRoutine(int scene);

    Engine::Subscription _kitInitialized;
    Engine::Subscription _loadCompleted;
};

}  // namespace MyUtilites
