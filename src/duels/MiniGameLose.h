#pragma once
// The arena's lose screen (a scene component): once its league board is built
// it pays _diamondLosePercent of the win reward in coins at once and draws the
// lost points (ArenaConfig.PointsLose), which leave Saves.UnaccountedPoints
// 0.45 s later; once the board has shown them it shows the continue control
// and reports the lost battle. OnBack (the continue control) leads back to
// the game scene through ReturnMetaGame.
#include "core/flow/ReturnMetaGame.h"
#include "duels/MiniGameResultScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class MiniGameLose : public MiniGameResultScreen {
public:
    MiniGameLose() : MiniGameResultScreen(false) {}

    // Set in the scene.
    Engine::Ref<Engine::Text> _textEarned, _raitingPoint;
    Engine::Ref<Engine::GameObject> _continueBtn;
    float _diamondLosePercent = 0.2f;
    Engine::Ref<ReturnMetaGame> _returnMetaGame;

    int RaitingPointDown() const { return _raitingPointDown; }
    int Currencies() const { return _currencies; }

    void OnBack();

protected:
    void OnCreateDashboard() override;
    void OnCompleteDashboard() override;

private:
    int _raitingPointDown = 0;
    int _currencies = 0;
};
