#pragma once
// The runner game's event hub: static events that the game's parts raise and
// hear (each raise is traced, kind "event"), and the scene component whose
// handlers open the panels that follow: the start panel when the level is
// ready, the gameplay panel on tap to play, the lose panel, the routing of a
// win, and the reload of the game scene that starts the next level.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/flow/GameEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Task.h"

class PlayerHandler;
enum class ActiveObject;
struct GameSettings;
namespace Engine {
class AsyncOperation;
}

class GameEvents : public Engine::Behaviour {
public:
    static inline GameEvent<> OnGameLose{"OnGameLose"};
    static inline GameEvent<int> OnGameWin{"OnGameWin"};
    static inline GameEvent<int> OnGameGateWin{"OnGameGateWin"};
    // The level and its character are ready (the state machine calls it once the
    // skin's animation controller has arrived): the start panel opens.
    static inline GameEvent<> OnGameLoad{"OnGameLoad"};
    // The game scene's manager was created: the palette picks the level's colours.
    static inline GameEvent<> OnGamePalitra{"OnGamePalitra"};
    // The tap to play that starts a level.
    static inline GameEvent<> OnGameStart{"OnGameStart"};
    static inline GameEvent<> OnPauseGame{"OnPauseGame"};
    static inline GameEvent<> OnUnPauseGame{"OnUnPauseGame"};
    static inline GameEvent<> OnAllRestartGame{"OnAllRestartGame"};
    static inline GameEvent<> OnRestartGame{"OnRestartGame"};
    static inline GameEvent<> OnCloseMetaGame{"OnCloseMetaGame"};
    static inline GameEvent<> OnFinishGame{"OnFinishGame"};
    static inline GameEvent<> OnFightJolvekGame{"OnFightJolvekGame"};
    static inline GameEvent<> OnFightJolvekStart{"OnFightJolvekStart"};
    static inline GameEvent<> OnGameStartTrySkin{"OnGameStartTrySkin"};
    static inline GameEvent<> OnTrySkinBuyClose{"OnTrySkinBuyClose"};
    static inline GameEvent<PlayerHandler*> OnBeamStart{"OnBeamStart"};
    static inline GameEvent<> OnBeamStop{"OnBeamStop"};
    static inline GameEvent<> OnTutorShow{"OnTutorShow"};
    static inline GameEvent<> OnTutorHide{"OnTutorHide"};
    static inline GameEvent<> OnNotification{"OnNotification"};
    static inline GameEvent<std::string, Engine::Vector3> OnPraisePlay{"OnPraisePlay"};
    static inline GameEvent<> OnFinishTapStart{"OnFinishTapStart"};
    static inline GameEvent<> OnFinishBonusTap{"OnFinishBonusTap"};
    static inline GameEvent<int, int> OnFinishBonusAssTap{"OnFinishBonusAssTap"};
    static inline GameEvent<> OnFinishTapPause{"OnFinishTapPause"};
    static inline GameEvent<> OnFinishTapStop{"OnFinishTapStop"};
    static inline GameEvent<> OnOpenMeta{"OnOpenMeta"};
    static inline GameEvent<> OnCloseMeta{"OnCloseMeta"};
    static inline GameEvent<ActiveObject> OnGameCollectShow{"OnGameCollectShow"};
    static inline GameEvent<> OnGameCollectHide{"OnGameCollectHide"};
    static inline GameEvent<int> OnChangeLanguage{"OnChangeLanguage"};
    static inline GameEvent<> OnLocalizationPanel{"OnLocalizationPanel"};
    static inline GameEvent<int> OpenSuitCase{"OpenSuitCase"};

    // Events raise their own trace lines; kept for callers that wrote the line themselves.
    static void TraceRaise(std::string_view) {}

    // Whether the finish-upgrade panel shows after a finish; set by that panel's
    // logic (no panel: never).
    static inline std::function<bool()> CanShowUpgradeOnFinish;

    // The prize-level rule: L = P, or L > P and (L - P) divisible by t (t = 0: only L = P).
    static bool IsPrizeLevel(int levelComplete, int numberLevelPrize, int throwLevelPrize);
    // The panel a win opens, for LevelComplete after the win, the gift bar, the
    // settings, whether the win came from the boss duel and whether a skin is tried.
    static int WinPanelFor(int levelComplete, float giftProgress, const GameSettings& settings, bool gateWin,
                           bool tryingSkin);
    // The panel after a boss win: the win panel when this level's gift step (the
    // later step after more than 5 wins, else the first step) completes the bar,
    // else the boss gate.
    static int GateWinPanel(int levelComplete, float giftProgress, const GameSettings& settings);
    // Whether the start panel of this level also opens the rate-us panel.
    static bool ShouldOpenRateUs(int levelComplete, int rateUsShown, int numberLevelRateUs);

    void Awake() override;
    void OnDestroy() override;

    // The handlers (public for the game's tests and developer tools).
    void GameLoad();
    void GameStart();
    void GameStartTrySkin();
    void FightJolvekGame();
    void GameLose();
    Engine::Task<> GameWin(int coins);
    void GameGateWin(int coins);
    void RestartGame();
    // The reload is under way.
    bool IsReloading() const;

private:
    static void WinBookkeeping();
    void OpenWinRoute(int coins, bool gateWin);
    Engine::Routine ReloadRoutine(std::shared_ptr<Engine::AsyncOperation> op);

    std::shared_ptr<Engine::AsyncOperation> _asyncOperation;
    Engine::Subscriptions _subscriptions;
    Engine::Task<> _winTask;
};
