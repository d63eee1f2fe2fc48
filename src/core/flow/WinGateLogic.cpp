/*
 * Pays a boss or arena win once, shows the amount and leads on after a rewarded button has paid.
 * OnEnable calls Pay before Init, because Init displays the amounts and the mode that Pay chose.
 * Init hooks both rewarded buttons to Reward, which starts the count-up and Close. Close and the
 * continue control share the click flag of _gameplayWinPanel, so only one of them moves the game
 * on.
 */
#include "core/flow/WinGateLogic.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "services/AdvertisingAdapter.h"

using Modules::Saves::Saves;

namespace {

const GameSettings& Settings() {
    // Default settings stand in when no manager or settings exist, so the returned reference is
    // valid in either case.
    static const GameSettings fallback;
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    return manager && manager->GameSettings() ? *manager->GameSettings() : fallback;
}

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

bool WinGateLogic::IsArena() const {
    return _addRewardedHammersButton && _addRewardedHammersButton->_isDiamond;
}

void WinGateLogic::OnEnable() {
    if (!_paid) {
        // Enabling the panel again skips Pay but repeats Init, which shows the amounts kept from
        // the first time.
        _paid = true;
        Pay();
    }
    Init();
}

void WinGateLogic::SetMode(bool coins) {
    _isCoinMode = coins;
    for (auto* button : {_addRewardedHammersButton.Get(), _firstSession.Get()})
        if (button) button->Init(coins);
    SetActive(_coinImg, coins);
    SetActive(_hammerImg, !coins);
}

void WinGateLogic::Pay() {
    if (IsArena()) {
        // With a base of 2, 3 arena wins and a step of 2, this gives 2 + 3 * 2 = 8.
        _currencies = _rewardIncrease + Saves::LevelWinMiniGame().Value() * _hammerUp;
        Saves::SoftCurrency().Add(_currencies);
        // Mode false makes the label use _currencies, although here the amount went to
        // SoftCurrency.
        SetMode(false);
        return;
    }
    const GameSettings& settings = Settings();
    // Only the product is truncated: a coefficient of 1.5 and 3 fights add 4 to the default, not
    // 4.5.
    _coins =
        settings.DefaultBossCoin() + int(settings.CoeffBoss() * float(Saves::FightAssComplete().Value()));
    Saves::SoftCurrency().Add(_coins);
    _currencies = _rewardIncrease + Saves::LevelBossHammer().Value() * _hammerUp;
    bool old = false;
    const int metaLevel = Saves::GetMetaLevel(old);
    const int level = Saves::LevelComplete().Value();
    // Level 4 pays coins only. At level 7 with old false, a meta level of 9 also means coins only,
    // while 6 adds hammers.
    const bool coinsOnly = level < 5 || (metaLevel >= level && !old);
    if (!coinsOnly) Saves::HardCurrency().Add(_currencies);
    SetMode(coinsOnly);
}

void WinGateLogic::ShowControls(bool restart) {
    if (_restartBtn) {
        // The continue control is made invisible and untouchable through its canvas group, while
        // its object stays active.
        _restartBtn->SetAlpha(restart ? 1.0f : 0.0f);
        _restartBtn->SetInteractable(restart);
        _restartBtn->SetBlocksRaycasts(restart);
    }
    SetActive(_addRewardedHammersButton, restart);
    SetActive(_firstSession, !restart);
}

void WinGateLogic::Init() {
    // Must be read before the next line sets OpenLocation to 1, or no win would count as the
    // first.
    _isFirstSessiaon = Saves::OpenLocation().Value() == 0 && Saves::IsInterstitialAdsPlacementBossFreeWin();
    Saves::OpenLocation().SetValue(1);

    const int shown = _isCoinMode ? _coins : _currencies;
    if (_moneyCount) _moneyCount->SetText(std::to_string(shown));
    if (_firstSession) {
        _firstSession->SetRewardedHammersForButton(shown);
        _firstSession->SetRewardedHammers(shown);
    }
    // Both buttons get the handler, so Reward runs whichever of them is shown.
    for (auto* button : {_addRewardedHammersButton.Get(), _firstSession.Get()})
        if (button) button->OnRewarded = [this](bool isFirstSession) { Reward(isFirstSession); };
    if (_bonusGateWin) {
        _bonusGateWin->SetCountDiamond(shown);
        _bonusGateWin->SetAddRewardedhammers(_isFirstSessiaon ? _firstSession.Get()
                                                              : _addRewardedHammersButton.Get());
    }
    const bool firstBossWin = _isFirstSessiaon && !IsArena();
    ShowControls(!firstBossWin);
    if (_baseWinSequences) {
        if (firstBossWin)
            _baseWinSequences->ToCompleteRewardBoss();
        else
            _baseWinSequences->ToInitUsual();
    }
    StartCoroutine(OpenGate());
}

Engine::Routine WinGateLogic::OpenGate() {
    co_await Engine::WaitForSeconds(GATE_DELAY);
    if (_bonusGateWin) _bonusGateWin->OnBonusGateMenu();
}

void WinGateLogic::Reward(bool isFirstSession) {
    WinPanelBase::Reward(isFirstSession);
    if (_bonusGateWin) _bonusGateWin->OnHide();
    // Counted up from the amount the label shows (the coins in coin mode).
    const int shown = _isCoinMode ? _coins : _currencies;
    // Without a gate the target equals the shown amount, and the label stays as it is.
    const int target = _bonusGateWin ? _bonusGateWin->FinnalyCoins() : shown;
    StartCoroutine(DoCoin(shown, target, DURATION_COIN));
    StartCoroutine(Close());
}

Engine::Routine WinGateLogic::Close() {
    co_await Engine::NextFrame();
    co_await Engine::WaitForSeconds(HIDE_WIN);
    if (_gameplayWinPanel && _gameplayWinPanel->IsClick()) co_return;  // the continue control led on
    // Set before leading on, so the flag is already up when the scene change or restart begins.
    if (_gameplayWinPanel) _gameplayWinPanel->SetIsClick(true);
    if (IsArena()) {
        Saves::BattleLvl().Add(1);
        // Raises the next arena payout by _hammerUp.
        Saves::LevelWinMiniGame().Add(1);
        Saves::BattleSceneLoad().Add(1);
        if (auto* back = GetComponent<ReturnMetaGame>()) back->OnClick();
        GetGameObject().SetActive(false);
        // The arena returns to the meta game, so the boss counter, interstitial and restart below
        // are skipped.
        co_return;
    }
    // Coin-only wins leave the counter alone, so the hammer amount grows only after wins that paid
    // hammers.
    if (!_isCoinMode) Saves::LevelBossHammer().Add(1);
    if (CompleteProjectCoverTemplate::GameplayWinPanel::InterstitialAfterWin())
        AdvertisingAdapter::TryShowInterstitial("complete_show_interstitial");
    GameEvents::OnRestartGame.Invoke();
}
