/*
 * Starts the dance once, then on each step turns the visible root toward world back and clears the
 * velocity, so no leftover finish speed carries the dancer on.
 */
#include "runner/FinishState.h"

#include <memory>

#include "engine/physics/Rigidbody.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForwardIdle.h"

void FinishState::Start(Data) {
    PlayAnimation(AnimationState::Enemy_SexyDance);
    SetRotate(std::make_shared<RotateForwardIdle>(_player.RootPlayer(), TURN_SPEED));
}

void FinishState::LogicUpdate() {
    ToRotateMovingForward(Engine::Vector3::Zero(), Engine::Vector3::Back());
    if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetVelocity(Engine::Vector3::Zero());
}
