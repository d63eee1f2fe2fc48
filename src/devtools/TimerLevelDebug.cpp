/*
 * Measures unscaled time from the game-start event and writes it to the label on each update while
 * it runs. The time is the span since _startTime plus _carriedTime, so a pause banks the span and
 * a resume only has to move _startTime.
 */
#include "devtools/TimerLevelDebug.h"

#include <cmath>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/util/Console.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/device/StringFormat.h"

void TimerLevelDebug::Start() {
    if (_text) _text->SetEnabled(Engine::Application::IsDevelopmentBuild());
    _subscriptions += GameEvents::OnGameStart.Subscribe([this] { StartTimer(); });
    _subscriptions += GameEvents::OnGameWin.Subscribe([this](int) { EndTimer(); });
    _subscriptions += GameEvents::OnGameLose.Subscribe([this] { EndTimer(); });
    _subscriptions += GameEvents::OnRestartGame.Subscribe([this] { EndTimer(); });
}

float TimerLevelDebug::Elapsed() const {
    return Engine::Time::UnscaledTime() - _startTime + _carriedTime;
}

void TimerLevelDebug::StartTimer() {
    _isRunning = true;
    _startTime = Engine::Time::UnscaledTime();
    _carriedTime = 0.0f;
    if (_text) _text->SetColor(Engine::Color::White());
}

void TimerLevelDebug::Update() {
    if (!_isRunning || !_text) return;
    float t = Elapsed();
    float minutes = std::floor(t / 60.0f);
    float seconds = std::floor(t - minutes * 60.0f);
    // For t = 75.38 minutes is 1, seconds 15 and tenths floor(753.8 - 750) = 3.
    float tenths = std::floor(t * 10.0f - (minutes * 60.0f + seconds) * 10.0f);
    _text->SetText(
        Engine::StringFormat::Format("{0:0}:{1:00}:{2:0}", int(minutes), int(seconds), int(tenths)));
    // Tenths are left out, so red begins at 35.0 seconds and 34.9 is still yellow.
    float whole = minutes * 60.0f + seconds;
    if (whole > 34.0f)
        _text->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    else if (whole >= 26.0f)
        _text->SetColor({1.0f, 0.92156863f, 0.015686275f, 1.0f});
}

void TimerLevelDebug::EndTimer() {
    // The printed time is the label's last text, not a fresh Elapsed(); without a label it is
    // empty.
    std::string shown = _text ? _text->GetText() : std::string();
    Jolvek::Utils::Console::Print("Game Timer: Level " +
                                      std::to_string(Modules::Saves::Saves::LevelComplete().Value() + 1) +
                                      " " + shown,
                                  Jolvek::Utils::LogType::Log);
    _isRunning = false;
    _carriedTime = 0.0f;
    _startTime = Engine::Time::UnscaledTime();
}

void TimerLevelDebug::OnGameOver(int) {
    // A second call during a pause would otherwise count the paused span as played time.
    if (!_isRunning) return;
    // Elapsed() includes earlier carried time, so several pauses add up: started at 10 and paused
    // at 30 carries 20; resumed at 50, it reads 25 at 55.
    _carriedTime = Elapsed();
    _isRunning = false;
}

void TimerLevelDebug::OnRestoreGameTimer() {
    _isRunning = true;
    _startTime = Engine::Time::UnscaledTime();
}
