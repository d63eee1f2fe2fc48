/*
 * Runs the win panel from payout to restart. SetData fixes the amount and starts Opening, which
 * credits the coins, prepares the rewarded button and holds the gift animation until the
 * interstitial is over. The gift panel's events, subscribed in Start, then either offer the
 * rewarded button or count up the gift and close the panel through CloseAfterGift.
 */
#include "core/flow/WinGameLogic.h"

#include <string>

#include "core/flow/GameEvents.h"
#include "core/flow/GameSettingsManager.h"
#include "core/flow/WinPanelBase.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "services/AdvertisingAdapter.h"

using Modules::Saves::Saves;

void WinGameLogic::Start() {
    if (!_giftPanelController) return;
    _giftEvents +=
        _giftPanelController->OnGiftProgressNotComplete.Subscribe([this] { ShowRewardedButton(); });
    _giftEvents += _giftPanelController->OnGiftProgressFillComplete.Subscribe([this] {
        if (_titleWin) _titleWin->SetText(_localizedNewSkin.ToString());
        if (_imageTitle) _imageTitle->SetSprite(_spriteTitle[1]);
    });
    _giftEvents += _giftPanelController->OnGiftProgressComplete.Subscribe([this] {
        // Only the label moves here; SoftCurrency is not changed by the count-up, which takes 0.5
        // s and so fits into the 1.8 s before closing.
        StartCoroutine(DoCoin(_lastCoin, _lastCoin + _giftPanelController->GiftCoins(), DURATION_COIN));
        StartCoroutine(CloseAfterGift());
    });
}

void WinGameLogic::OnDisable() {
    // The gift and interstitial subscriptions stay until OnDestroy; Opening renews this one on its
    // next run.
    _initFullItem.Unsubscribe();
}

void WinGameLogic::OnDestroy() {
    _giftEvents.Clear();
    _initFullItem.Unsubscribe();
    _interstitialClosed.Unsubscribe();
    _interstitialFailed.Unsubscribe();
}

void WinGameLogic::SetData(const Modules::UI::IDataProvider& data) {
    // Without a manager or settings the base stays 0 and the payload alone is paid.
    int baseCoins = 0;
    if (auto* manager = JolvoManager::GameSettingsManager::Instance())
        if (const GameSettings* settings = manager->GameSettings()) baseCoins = settings->BaseCoinFinish();
    _factoryCoin = data.GetData<int>() + baseCoins;
    StartCoroutine(Opening());
}

Engine::Routine WinGameLogic::DoCoin(int lastCoin, int targetCoin, float timeDuration) {
    return Jolvek::WinPanelBase::CountUp(_moneyCount, lastCoin, targetCoin, timeDuration);
}

void WinGameLogic::ShowRewardedButton() {
    if (_addRewardedCoinsButton) _addRewardedCoinsButton->GetGameObject().SetActive(true);
}

void WinGameLogic::InterstitialOver() {
    _interstitialCompleted = true;
}

Engine::Routine WinGameLogic::Opening() {
    if (_titleWin) _titleWin->SetText(_localizedWin.ToString());
    if (_imageTitle) _imageTitle->SetSprite(_spriteTitle[0]);

    _lastCoin = _factoryCoin;
    if (_moneyCount) _moneyCount->SetText(std::to_string(_lastCoin));
    // Credited before the interstitial is asked for, so the win does not depend on how the ad
    // ends.
    Saves::SoftCurrency().Add(_lastCoin);

    if (_addRewardedCoinsButton) {
        // The label gets the total and the reward only the extra part: with 50 coins and an
        // increase of 2, they are 150 and 100, as 50 is already credited.
        _addRewardedCoinsButton->SetRewardedCoinsForButton(_lastCoin * (_rewardIncrease + 1));
        _addRewardedCoinsButton->SetRewardedCoins(_rewardIncrease * _lastCoin);
        _addRewardedCoinsButton->GetGameObject().SetActive(false);
    }

    if (_giftPanelController) {
        // Subscribed before the progress update, so an event raised during that call is heard.
        _initFullItem = _giftPanelController->OnInitFullItem.Subscribe([this] { ShowRewardedButton(); });
        _giftPanelController->UpdateProgressGift();
    }

    // Reset before subscribing and asking, so an ad that ends during the request is not
    // overwritten as still running.
    _interstitialCompleted = false;
    if (auto* ads = AdvertisingAdapter::Instance()) {
        _interstitialClosed = ads->InterstitialAdClosed.Subscribe([this] { InterstitialOver(); });
        _interstitialFailed =
            ads->InterstitialAdShowFail.Subscribe([this](const std::string&) { InterstitialOver(); });
    }
    // When no interstitial is shown, no closing event will end the wait, so the flag is set here.
    if (!AdvertisingAdapter::TryShowInterstitial("int_win")) _interstitialCompleted = true;

    // The gift bar keeps its saved fill while the interstitial shows, and animates
    // from the next frame on (when the panel's listeners are in place).
    do {
        if (_giftPanelController && !_interstitialCompleted)
            _giftPanelController->SetFill(Saves::GiftProgress().Value());
        // At least one frame passes even if the flag is already set.
        co_await Engine::NextFrame();
    } while (!_interstitialCompleted);
    if (_giftPanelController) _giftPanelController->PlayAnimationGift();
}

Engine::Routine WinGameLogic::CloseAfterGift() {
    co_await Engine::WaitForSeconds(HIDE_WIN);
    // Checked after the wait, since the panel may have been left meanwhile; a second exit would
    // restart the game twice.
    if (_giftPanelController && _giftPanelController->IsExit()) co_return;
    if (_giftPanelController) _giftPanelController->ExitGame();
    AdvertisingAdapter::TryShowInterstitial("int_win");
    GameEvents::OnRestartGame.Invoke();
}
