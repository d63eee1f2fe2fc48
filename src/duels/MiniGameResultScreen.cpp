/*
 * Carries a result screen from the board's creation to its completion. The board's first event
 * lets the derived screen draw its points and hand them to ChangePoints; the board's second event,
 * or a change of 0, leads to Complete. The derived screens take their reward, point range and the
 * player's standing from the helpers here.
 */
#include "duels/MiniGameResultScreen.h"

#include "core/saves/Saves.h"
#include "duels/FightJolvekMiniGameSystem.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

void MiniGameResultScreen::Awake() {
    if (ArenaRatingPanel* board = _arenaRatingPanel.Get()) {
        _board += board->OnCreateDashboard.Subscribe([this] { OnCreateDashboard(); });
        _board += board->OnCompleteDashboard.Subscribe([this] { Complete(); });
    }
}

void MiniGameResultScreen::Start() {
    EventsAnalytics* analytics = EventsAnalytics::Instance();
    if (!analytics) return;
    const bool duel = _typeDuel == TypeDuel::Duel;
    const std::string result = std::string(duel ? "duel" : "double") + (_won ? "_win" : "_lose");
    const int taps = FightJolvekMiniGameSystem::NumberTapPlayer;
    // The taps go into the first count for a win and the second for a loss, with 0 in the other.
    analytics->AnalyticsEventMetaDuel(duel ? "meta_duel_fight" : "meta_double_tap_fight", result,
                                      _won ? taps : 0, _won ? 0 : taps);
}

void MiniGameResultScreen::OnDestroy() {
    _board.Clear();
}

int MiniGameResultScreen::WinReward() const {
    // With _rewardIncrease 50, a saved level of 3 and _diamondUp 10 the reward is 80.
    return _rewardIncrease + Saves::LevelWinMiniGame().Value() * _diamondUp;
}

int MiniGameResultScreen::DrawPoints(Engine::Vector2 range) {
    // Truncation makes the upper end rare: in 10 to 20, a draw of 19.7 gives 19.
    return int(Engine::Random::Shared().Range(range.x, range.y));
}

const Jolvek::ArenaConfig& MiniGameResultScreen::ArenaConfig() const {
    const ArenaRatingPanel* board = _arenaRatingPanel.Get();
    // The fallback is a member, so the returned reference stays valid while the screen lives.
    return board ? board->ArenaConfig() : _fallbackArenaConfig;
}

void MiniGameResultScreen::ChangePoints(int delta) {
    if (delta == 0) {
        Complete();
        return;
    }
    Engine::Timers::After(POINTS_DELAY, [delta] { Saves::UnaccountedPoints().Add(delta); },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}

int MiniGameResultScreen::CurrentPointPlayer() const {
    const ArenaRatingPanel* board = _arenaRatingPanel.Get();
    return board ? board->CurrentPointPlayer() : 0;
}

int MiniGameResultScreen::CurrentIndexPlayer() const {
    const ArenaRatingPanel* board = _arenaRatingPanel.Get();
    return board ? board->CurrentIndexPlayer() : 0;
}

void MiniGameResultScreen::Complete() {
    // Completion can be asked for both by ChangePoints and by the board; only the first request
    // shows and reports the result.
    if (_completed) return;
    _completed = true;
    OnCompleteDashboard();
}
