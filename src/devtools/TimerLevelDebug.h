#pragma once
// The level timer: runs from each level start and shows "m:ss:t", yellow from
// 26 to 34 seconds and red beyond; at the level's end (win, loss or restart)
// it prints "Game Timer: Level <n> <time>" (development builds only) and stops.
// Its label shows only in development builds; the timer runs in any build.
// OnGameOver and OnRestoreGameTimer pause and resume it around a continue.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class TimerLevelDebug : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _text;

    void Start() override;
    void Update() override;
    void OnGameOver(int loseType);
    void OnRestoreGameTimer();
    bool IsRunning() const { return _isRunning; }

private:
    void StartTimer();
    void EndTimer();
    float Elapsed() const;

    bool _isRunning = false;
    float _startTime = 0.0f;
    float _carriedTime = 0.0f;
    Engine::Subscriptions _subscriptions;
};
