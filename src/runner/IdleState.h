#pragma once
// The character standing (state 0). It waits for the tap that starts the
// level (GameEvents.OnGameStart; a tap during a pause is ignored, and the start
// stays for the rest of the level), then for a finger held on the screen with
// a drag direction, and starts the run, unless the character has finished.
// While it stands it faces +z with no x or z velocity and its x stays within
// ±PlayerSettings.ClampX. Started in the air it falls at once. It does not
// react to the character's death.
#include "core/settings/PlayerSettings.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/TouchInput.h"

class IdleState : public BaseState {
public:
    IdleState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
              const Jolvek::PlayerSettings* playerSettings);

    std::string_view Name() const override { return "IdleState"; }
    void Start(Data dataProvider) override;
    void Stop() override;
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override {}

    bool IsGameStart() const { return _isGameStart; }
    bool IsPauseGame() const { return _isPauseGame; }

protected:
    void DisposeObject() override;

private:
    void GameStart();
    void PauseGame();
    void UnPauseGame();

    Engine::Ref<TouchInput> _touchInpit;
    const Jolvek::PlayerSettings* _playerSettings;
    bool _isGameStart = false;
    bool _isPauseGame = false;
    Engine::Subscription _gameStart;
    Engine::Subscriptions _pause;
};
