/*
 * The press latch is set before the ad request and the restart, so repeated presses trigger each
 * of them once until OnEnable clears it.
 */
#include "core/flow/GameplayLosePanel.h"

#include "core/flow/GameEvents.h"
#include "services/AdvertisingAdapter.h"

void GameplayLosePanel::OnClick() {
    if (_isClick) return;
    _isClick = true;
    if (_showInterstitial) AdvertisingAdapter::TryShowInterstitial("int_lose");
    GameEvents::OnRestartGame.Invoke();
}
