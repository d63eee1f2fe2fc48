#pragma once
// What the arena's win and lose screens share (a scene component base): on
// its first frame the screen reports the duel's end to the analytics; it
// listens to its league board from its creation to its destruction; a change
// of the league points reaches Saves.UnaccountedPoints POINTS_DELAY seconds
// after the board is built, and the board's end of animation completes the
// screen (once). A change of 0 moves nothing on the board, so it completes
// the screen at once.
#include <string>

#include "duels/ArenaRatingPanel.h"
#include "duels/TypeDuel.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class MiniGameResultScreen : public Engine::Behaviour {
public:
    static constexpr float POINTS_DELAY = 0.45f;

    // Set in the scene.
    Engine::Ref<ArenaRatingPanel> _arenaRatingPanel;
    int _rewardIncrease = 0;
    TypeDuel _typeDuel = TypeDuel::Duel;
    int _diamondUp = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    explicit MiniGameResultScreen(bool won) : _won(won) {}
    // The board has been built: draw the points and show the result.
    virtual void OnCreateDashboard() = 0;
    // The board has shown the change.
    virtual void OnCompleteDashboard() = 0;
    // The arena win's reward: _rewardIncrease + Saves.LevelWinMiniGame x _diamondUp.
    int WinReward() const;
    // A uniform draw in [range.x, range.y], truncated.
    static int DrawPoints(Engine::Vector2 range);
    const Jolvek::ArenaConfig& ArenaConfig() const;
    // Adds delta to Saves.UnaccountedPoints after POINTS_DELAY (completes at once for 0).
    void ChangePoints(int delta);
    int CurrentPointPlayer() const;
    int CurrentIndexPlayer() const;

private:
    void Complete();

    bool _won;
    bool _completed = false;
    Engine::Subscriptions _board;
    Jolvek::ArenaConfig _fallbackArenaConfig;
};
