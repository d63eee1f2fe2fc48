/*
 * Handles a tap that leaves the gym: it passes a time block and a once-only check, then saves,
 * unloads the scene and tells the rest of the game. The shared MetaGameController decides between
 * competing exits, while _isExit guards this button alone.
 */
#include "gym/BackMetaGame.h"

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "engine/core/Time.h"
#include "gym/ExitMetaGame.h"
#include "gym/GameHandleMeta.h"
#include "gym/MetaGameController.h"

using Modules::Saves::Saves;

void BackMetaGame::OnEnable() {
    if (auto* finger = _tutorialFinger.Get()) finger->SetActive(false);
}

void BackMetaGame::OnClick() {
    const float now = Engine::Time::UnscaledTime();
    // A tap at 10.0 s blocks until 11.0 s; one at 10.4 s is dropped without extending the block.
    if (_clicked && now < _clickBlockEndTime) return;
    _clicked = true;
    _clickBlockEndTime = now + CLICK_BLOCK;
    if (_isExit) return;
    // A refusal returns before _isExit is set, so a later tap may ask again. Without a controller
    // the exit goes ahead.
    if (MetaGameController* controller = MetaGameController::Instance();
        controller && !controller->TryBeginLeaving())
        return;
    _isExit = true;
    GameHandleMeta::TraceGym("exit", {{"by", GetGameObject().Name()}});
    ExitMetaGame::SaveAndReportVisit();
    LoadSceneGame();
    // The step moves on before the close event, so its listeners read 5.
    if (Saves::BuildTutorialNew().Value() == 4) Saves::BuildTutorialNew().SetValue(5);
    GameEvents::OnCloseMetaGame.Invoke();
}

void BackMetaGame::LoadSceneGame() {
    ExitMetaGame::UnloadGym(_scene);
}
