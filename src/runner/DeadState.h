#pragma once
// The dead character (state 3). It stops (keeping its fall), faces back when
// it died on the finish side (a bool true in the start data), and
// _durationDeath seconds after it started loses the level once: the loss
// analytics event and GameEvents.OnGameLose, never once the character has
// finished (the finish slow-down or the finish line resolves that death).
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/CameraController.h"

class DeadState : public BaseState {
public:
    static constexpr float TURN_SPEED = 5.0f;

    DeadState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, CameraController* cameraController,
              float durationDeath)
        : BaseState(player, stateSwitcher),
          _durationDeath(durationDeath),
          _cameraController(cameraController) {}

    std::string_view Name() const override { return "DeadState"; }
    void Start(Data dataProvider) override;
    void Stop() override { _isComplete = false; }
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override;

    bool IsComplete() const { return _isComplete; }
    bool IsFinishSide() const { return _isFinish; }

protected:
    void DisposeObject() override {}

private:
    float _durationDeath;
    float _timeDuration = 0.0f;
    bool _isComplete = false;
    bool _isFinish = false;
    Engine::Ref<CameraController> _cameraController;
};
