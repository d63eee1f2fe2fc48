/*
 * A press is latched until OnEnable, so it counts and leads on once. A boss win is counted before
 * the arena branch, so a panel with both flags counts both; the arena branch then returns early,
 * without asking for an interstitial or invoking OnRestartGame.
 */
#include "core/flow/GameplayWinPanel.h"

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "services/AdvertisingAdapter.h"

using Modules::Saves::Saves;

namespace CompleteProjectCoverTemplate {

bool GameplayWinPanel::InterstitialAfterWin() {
    return Saves::ForceRewardedAds().Value() != 1 && !Saves::IsInterstitialAdsPlacementBeforeWin();
}

void GameplayWinPanel::OnClick() {
    if (isClick) return;
    isClick = true;
    if (_isWinBoss) Saves::LevelBossHammer().Add(1);
    if (_isMiniGame) {
        Saves::LevelWinMiniGame().Add(1);
        Saves::BattleSceneLoad().Add(1);
        Saves::BattleLvl().Add(1);
        if (_returnMetaGame) _returnMetaGame->OnClick();
        return;
    }
    if (InterstitialAfterWin()) AdvertisingAdapter::TryShowInterstitial("int_win");
    GameEvents::OnRestartGame.Invoke();
}

}  // namespace CompleteProjectCoverTemplate
