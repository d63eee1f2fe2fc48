/*
 * Stops a dead character's run and, once _durationDeath has passed in game time, reports the lost
 * level a single time unless the character has finished.
 */
#include "runner/DeadState.h"

#include <memory>

#include "core/flow/GameEvents.h"
#include "engine/core/Time.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/IdleState.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForwardIdle.h"
#include "services/EventsAnalytics.h"

void DeadState::Start(Data dataProvider) {
    // Without data _isFinish keeps its earlier value.
    if (dataProvider) _isFinish = dataProvider->GetData<bool>();
    SetRotate(std::make_shared<RotateForwardIdle>(_player.RootPlayer(), TURN_SPEED));
    _timeDuration = Engine::Time::GameTime();
    // The vertical speed is kept, so a character that dies in the air goes on falling.
    if (Engine::Rigidbody* body = _player.GetRigitbody())
        body->SetVelocity(Engine::Vector3(0.0f, body->Velocity().y, 0.0f));
}

void DeadState::LogicUpdate() {
    if (_isFinish) ToRotateMovingForward(Engine::Vector3::Zero(), Engine::Vector3(0.0f, 0.0f, -1.0f));
    if (!IsControllerGrounded())
        if (CameraController* camera = _cameraController.Get())
            camera->SwitchState(PlayerStates::DeadFallState);
    if (Engine::Time::GameTime() - _timeDuration > _durationDeath && !_isComplete) {
        // Set before the finish check, so a finished character also passes here once and raises no
        // loss.
        _isComplete = true;
        if (_player.IsFinish()) return;
        if (EventsAnalytics* analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventLose();
        GameEvents::OnGameLose.Invoke();
    }
}

void DeadState::FinishLogic() {
    _stateSwitcher.SwitchState<IdleState>();
}
