/*
 * Turns game events into open panels, save changes and a scene reload. A win passes through
 * bookkeeping, then a choice of panel by the static rules, then the opening of that panel with its
 * payload. A win from a finish may first wait for the upgrade panel, while a boss win goes
 * straight to the routing. The rules take their inputs as arguments and read no saves, so they can
 * be checked alone.
 */
#include "core/flow/GameEvents.h"

#include <exception>

#include "core/flow/GameManager.h"
#include "core/flow/GameSettingsManager.h"
#include "core/flow/LevelManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "core/ui/DataProvider.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Wait.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;
using Modules::UI::DataProvider;
using Modules::UI::PanelId;

namespace {

constexpr int GAME_SCENE_BUILD_INDEX = 1;

const GameSettings& CurrentSettings() {
    static const GameSettings fallback;
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    if (manager && manager->GameSettings()) return *manager->GameSettings();
    return fallback;
}

void Open(PanelId id, const Modules::UI::IDataProvider* data = nullptr) {
    if (auto* ui = Modules::UI::UI::Instance()) ui->Open(int(id), data);
}

void SetCoinLevel(int coins) {
    if (auto* manager = JolvoManager::GameManager::Instance()) manager->SetCoinLevel(coins);
}

}  // namespace

bool GameEvents::IsPrizeLevel(int levelComplete, int numberLevelPrize, int throwLevelPrize) {
    if (levelComplete == numberLevelPrize) return true;
    // This guard keeps the remainder below from dividing by zero and from matching early levels:
    // with a first prize at 8 and a period of 6, level 2 would give -6 % 6 = 0.
    if (throwLevelPrize == 0 || levelComplete < numberLevelPrize) return false;
    return (levelComplete - numberLevelPrize) % throwLevelPrize == 0;
}

// The order of the tests is the priority: prize level, then tried skin, then where the win came
// from. The gift bar counts only for a boss win that passed the first two.
int GameEvents::WinPanelFor(int levelComplete, float giftProgress, const GameSettings& settings, bool gateWin,
                            bool tryingSkin) {
    if (IsPrizeLevel(levelComplete, settings.NumberLevelPrize(), settings.ThrowLevelPrize()))
        return int(PanelId::Prize);
    if (tryingSkin) return int(PanelId::TryNewSkinBuy);
    if (!gateWin) return int(PanelId::WinPanel);
    return GateWinPanel(levelComplete, giftProgress, settings);
}

int GameEvents::GateWinPanel(int levelComplete, float giftProgress, const GameSettings& settings) {
    // With steps of 35 and 20 and a bar at 65, level 5 reaches 100 and gets the win panel, while
    // level 6 reaches 85 and gets the gate.
    float step = levelComplete > 5 ? settings.GiftProgressDelta() : settings.GiftProgressDeltaFirst();
    return step + giftProgress >= 100.0f ? int(PanelId::WinPanel) : int(PanelId::WinGate);
}

bool GameEvents::ShouldOpenRateUs(int levelComplete, int rateUsShown, int numberLevelRateUs) {
    return levelComplete == numberLevelRateUs && rateUsShown == 0 && numberLevelRateUs != 0;
}

// The events are static and outlive the scene, and the handlers capture this hub, so OnDestroy has
// to drop the subscriptions.
void GameEvents::Awake() {
    // The task is kept in a member because the win may still be waiting when the raise returns.
    _subscriptions += OnGameWin.Subscribe([this](int coins) { _winTask = GameWin(coins); });
    _subscriptions += OnGameGateWin.Subscribe([this](int coins) { GameGateWin(coins); });
    _subscriptions += OnGameLose.Subscribe([this] { GameLose(); });
    _subscriptions += OnGameLoad.Subscribe([this] { GameLoad(); });
    _subscriptions += OnGameStart.Subscribe([this] { GameStart(); });
    _subscriptions += OnRestartGame.Subscribe([this] { RestartGame(); });
    _subscriptions += OnFightJolvekGame.Subscribe([this] { FightJolvekGame(); });
    _subscriptions += OnGameStartTrySkin.Subscribe([this] { GameStartTrySkin(); });
}

void GameEvents::OnDestroy() {
    _subscriptions.Clear();
}

void GameEvents::GameLoad() {
    Open(PanelId::StartPanel);
    int rateUsLevel = CurrentSettings().NumberLevelRateUs();
    if (ShouldOpenRateUs(Saves::LevelComplete().Value(), Saves::RateUs().Value(), rateUsLevel)) {
        Saves::RateUs().SetValue(1);
        Open(PanelId::RateUs);
    }
}

void GameEvents::GameStart() {
    Saves::LevelCountTapToPlay().Add(1);
    if (auto* analytics = EventsAnalytics::Instance()) {
        analytics->AnalyticsEventTapToPlay();
        analytics->AnalyticsEventStartLevel(LevelManager::Namelevel());
    }
    Open(PanelId::GamePlayPanel);
}

void GameEvents::GameStartTrySkin() {
    Open(PanelId::GamePlayPanel);
}

void GameEvents::FightJolvekGame() {
    Open(PanelId::FightJolvek);
    // Raised after the panel opens, so listeners find it already current.
    OnFightJolvekStart.Invoke();
}

void GameEvents::GameLose() {
    Open(PanelId::LosePanel);
    if (auto* analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventFailLevel(LevelManager::Namelevel());
}

void GameEvents::WinBookkeeping() {
    Saves::ShowedTrySkinLvl().SetValue(0);
    if (Saves::ShowedTrySkin().Value() == 1) Saves::LevelTrySkin().Add(1);
    if (Saves::BuildTutorialNew().Value() == 5) Saves::BuildTutorialNew().SetValue(6);
}

void GameEvents::OpenWinRoute(int coins, bool gateWin) {
    SetCoinLevel(coins);
    bool trying = !Saves::SelectedTrySkinItem().Value().empty();
    int panel = WinPanelFor(Saves::LevelComplete().Value(), Saves::GiftProgress().Value(), CurrentSettings(),
                            gateWin, trying);
    if (panel == int(PanelId::Prize)) {
        Open(PanelId::Prize);
    } else if (panel == int(PanelId::TryNewSkinBuy)) {
        // The skin offer gets a bool and the panels below get an int, so a consumer can tell them
        // apart by type. The payload is a local and lives only until this block ends.
        DataProvider fromBoss{gateWin};
        Open(PanelId::TryNewSkinBuy, &fromBoss);
    } else {
        DataProvider coinsData{coins};
        Open(PanelId(panel), &coinsData);
    }
}

Engine::Task<> GameEvents::GameWin(int coins) {
    try {
        // Done before any wait, so the saves are updated even if the scene goes away while the
        // upgrades are open.
        WinBookkeeping();
        auto* ui = Modules::UI::UI::Instance();
        if (ui && CanShowUpgradeOnFinish && CanShowUpgradeOnFinish()) {
            auto upgrades = ui->OpenAndWaitClose(int(PanelId::FinishUpgrades), this);
            co_await upgrades;
        }
        OpenWinRoute(coins, false);
        co_return;
    } catch (const Engine::TaskCanceledException&) {
        co_return;  // the scene went away while the upgrades were open
    } catch (const std::exception& e) {
        Engine::Log::Errorf("GameWin failed: {}; opening the win panel", e.what());
    }
    // A failed win still ends on the win panel with the level's coins.
    SetCoinLevel(coins);
    DataProvider coinsData{coins};
    Open(PanelId::WinPanel, &coinsData);
}

void GameEvents::GameGateWin(int coins) {
    WinBookkeeping();
    OpenWinRoute(coins, true);
}

bool GameEvents::IsReloading() const {
    return _asyncOperation && !_asyncOperation->IsDone();
}

void GameEvents::RestartGame() {
    if (IsReloading()) return;  // a second restart while the game scene loads
    if (!Saves::SelectedTrySkinItem().Value().empty()) {
        // Copied before the tried skin is emptied below, so the skin stays selected for the next
        // level.
        Saves::SelectedStoreItem().SetValue(Saves::SelectedTrySkinItem().Value());
        Saves::SelectedTrySkinItem().SetValue("");
    }
    // A restart from a stopped game would otherwise begin the load with time still standing.
    Engine::Time::SetTimeScale(1.0f);
    auto op = Engine::SceneManager::LoadSceneAsync(GAME_SCENE_BUILD_INDEX, Engine::LoadSceneMode::Single);
    if (!op) return;
    // From here IsReloading holds until the load is done. When no operation came back, it stays
    // false and another restart can try again.
    _asyncOperation = op;
    StartCoroutine(ReloadRoutine(op));
}

// Takes the pointer by value, so the coroutine itself keeps the operation alive while it polls.
Engine::Routine GameEvents::ReloadRoutine(std::shared_ptr<Engine::AsyncOperation> op) {
    while (!op->IsDone()) co_await Engine::NextFrame();
    op->SetAllowSceneActivation(true);
}
