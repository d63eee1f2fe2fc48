/*
 * Asks for the interstitial, then starts the unload and the game scene's load without making the
 * load wait for the unload.
 */
#include "core/flow/ReturnMetaGame.h"

#include "engine/scene/Wait.h"
#include "services/AdvertisingAdapter.h"

void ReturnMetaGame::OnClick() {
    AdvertisingAdapter::TryShowInterstitial("int_meta_battle_exit");
    StartCoroutine(Unload());
    if (_loadAsync) _loadAsync->LoadSceneGame();
}

Engine::Routine ReturnMetaGame::Unload() {
    _asyncOperation = Engine::SceneManager::UnloadSceneAsync(_scene);
    // The local copy keeps this operation alive if another click replaces the field.
    auto op = _asyncOperation;
    while (op && !op->IsDone()) co_await Engine::NextFrame();
    if (op) op->SetAllowSceneActivation(true);
}
