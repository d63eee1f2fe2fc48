/*
 * Turns the duel's two outcomes into panel changes for as long as the hub lives.
 */
#include "duels/MiniGameEvents.h"

void MiniGameEvents::ResetStatics() {
    OnStartMiniGame.Clear();
    OnEndMiniGame.Clear();
    OnFightJolvekGame.Clear();
    OnLoseGame.Clear();
}

void MiniGameEvents::Start() {
    _subscriptions += OnEndMiniGame.Subscribe([this] {
        if (UIMiniGame* ui = _uiMiniGame.Get()) ui->OpenPanel(MiniGameScene::Win, nullptr);
    });
    _subscriptions += OnLoseGame.Subscribe([this] {
        if (UIMiniGame* ui = _uiMiniGame.Get()) ui->OpenPanel(MiniGameScene::Lose, nullptr);
    });
}

void MiniGameEvents::OnDestroy() {
    // The hub gives up its own subscriptions first, then ResetStatics empties the events of
    // everyone else's handlers.
    _subscriptions.Clear();
    ResetStatics();
}
