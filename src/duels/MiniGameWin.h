#pragma once
// The arena's win screen (a scene component): once its league board is built
// it draws the win points (ArenaConfig.PointsWin) and shows them with the
// reward (_rewardIncrease + Saves.LevelWinMiniGame x _diamondUp); the points
// join Saves.UnaccountedPoints 0.45 s later; once the board has shown them it
// opens the win gate (the boss-win panel in its arena form, which pays the
// reward and leads back) and reports the won battle.
#include "duels/MiniGameResultScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class MiniGameWin : public MiniGameResultScreen {
public:
    MiniGameWin() : MiniGameResultScreen(true) {}

    // Set in the scene.
    Engine::Ref<Engine::Text> _raitingPoint, _diamondText;
    Engine::Ref<Engine::GameObject> _winGate;

    int PointWin() const { return _pointWin; }
    int Currencies() const { return _currencies; }

protected:
    void OnCreateDashboard() override;
    void OnCompleteDashboard() override;

private:
    int _pointWin = 0;
    int _currencies = 0;
};
