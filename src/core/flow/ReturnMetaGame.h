#pragma once
// The way back from an arena scene: an interstitial ("int_meta_battle_exit"),
// the arena scene unloaded, and the game scene loaded by the scene's loader.
#include <memory>

#include "core/flow/LoadAsyncScene.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"

class ReturnMetaGame : public Engine::Behaviour {
public:
    Engine::Ref<MyUtilites::LoadAsyncScene> _loadAsync;
    int _scene = 3;  // the build index of the scene to unload
    std::shared_ptr<Engine::AsyncOperation> _asyncOperation;

    void OnClick();

private:
    Engine::Routine Unload();
};
