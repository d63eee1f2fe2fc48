/*
 * Runs the character as a state machine. Setup builds the states and the transitions between them,
 * waits until the player's animator is ready and then starts the first state; the update calls go
 * to whichever state is current. States and transitions receive this object as their switcher, so
 * they can ask it for the next state. The states are owned here and live until the next Clear, so
 * the raw pointer to the current one stays valid across a switch.
 */
#include "runner/PlayerSystem.h"

#include "engine/core/Trace.h"
#include "engine/scene/Wait.h"
#include "runner/BeamMovement.h"
#include "runner/BeamRotateMovement.h"
#include "runner/BeamTransition.h"
#include "runner/CameraController.h"
#include "runner/DeadState.h"
#include "runner/DroneMovement.h"
#include "runner/DroneTransition.h"
#include "runner/FallMovementState.h"
#include "runner/FightEnemyState.h"
#include "runner/FinishState.h"
#include "runner/HoleGetStack.h"
#include "runner/HoleJumpState.h"
#include "runner/IdleState.h"
#include "runner/JumpState.h"
#include "runner/JumpTransition.h"
#include "runner/JumpTransitionFinish.h"
#include "runner/ManagerSettings.h"
#include "runner/MovementFinish.h"
#include "runner/PhysicsJumpCurve.h"
#include "runner/PhysicsJumpCurveFinish.h"
#include "runner/PhysicsMovement.h"
#include "runner/PlayerAnimations.h"
#include "runner/PunchAssTransition.h"
#include "runner/PunchTransition.h"
#include "runner/PunchWallTransition.h"
#include "runner/SlideMovement.h"
#include "runner/StandUpState.h"
#include "runner/TouchInput.h"
#include "runner/UsualJumpState.h"
#include "runner/WallPunchState.h"

PlayerSystem::~PlayerSystem() {
    Clear();
}

void PlayerSystem::OnDestroy() {
    Clear();
}

// Transitions go first because they were given references to the states. The current pointer is
// emptied before the states are freed. Build, OnDestroy and the destructor all come here, and a
// second run finds nothing left to dispose.
void PlayerSystem::Clear() {
    for (auto& transition : _transitions) transition->Dispose();
    for (auto& state : _allStates) state->Dispose();
    _currentState = nullptr;
    _transitions.clear();
    _allStates.clear();
}

void PlayerSystem::Build(PlayerHandler& player) {
    Clear();
    // These actions may run long after Build, so they hold a Ref and check it instead of keeping
    // the player reference.
    auto play = [&player](AnimationState state) {
        return [ref = Engine::Ref<PlayerHandler>(&player), state] {
            if (ref)
                if (PlayerAnimations* animations = ref->ToPlayerAnimations())
                    animations->PlayAnimation(state);
        };
    };
    auto land = [this, &player] {
        return [this, ref = Engine::Ref<PlayerHandler>(&player)] {
            if (!ref) return;
            TouchInput* input = _touchInput.Get();
            // The direction is read at landing, not at build: a held direction goes on into Run,
            // and none, or no input at all, gives Idle.
            const bool still = !input || TouchInput::IsNoDirection(input->GetDirection());
            if (PlayerAnimations* animations = ref->ToPlayerAnimations())
                animations->PlayAnimation(still ? AnimationState::Idle : AnimationState::Run);
            if (CameraController* camera = _cameraController.Get()) camera->NotLockYPositionCamera();
        };
    };
    auto stuck = [this, &player] {
        return [this, ref = Engine::Ref<PlayerHandler>(&player)] {
            if (!ref) return;
            if (PlayerAnimations* animations = ref->ToPlayerAnimations())
                animations->PlayAnimation(AnimationState::HoleGetStuck);
            if (CameraController* camera = _cameraController.Get()) camera->NotLockYPositionCamera();
        };
    };
    IPlayerStateSwitcher& self = *this;
    // The states receive these pointers as they are now, so a member changed later does not reach
    // them before the next Build.
    TouchInput* input = _touchInput.Get();
    CameraController* camera = _cameraController.Get();
    const Jolvek::PlayerSettings* settings = _playerSettings.Get();
    // The position in this list matters twice: Setup starts with the first entry, and the
    // transitions below pick states by index. Add new states at the end.
    _allStates.push_back(std::make_unique<IdleState>(player, self, input, settings));
    _allStates.push_back(std::make_unique<PhysicsMovement>(player, self, input, camera, settings));
    _allStates.push_back(std::make_unique<FallMovementState>(player, self, camera, input, settings));
    _allStates.push_back(std::make_unique<DeadState>(player, self, camera,
                                                     ManagerSettings::OrDefault(settings).DurationDeath()));
    _allStates.push_back(
        std::make_unique<JumpState>(player, self, camera, play(AnimationState::Jump), land()));
    _allStates.push_back(
        std::make_unique<UsualJumpState>(player, self, camera, play(AnimationState::Jump), land()));
    _allStates.push_back(
        std::make_unique<HoleJumpState>(player, self, camera, play(AnimationState::HoleJump), land()));
    _allStates.push_back(std::make_unique<HoleGetStack>(player, self, camera, settings,
                                                        play(AnimationState::HoleJump), stuck()));
    _allStates.push_back(std::make_unique<BeamMovement>(player, self, input, settings));
    _allStates.push_back(std::make_unique<PhysicsJumpCurve>(player, self, input, camera, settings));
    _allStates.push_back(std::make_unique<StandUpState>(player, self, camera, input, settings));
    _allStates.push_back(std::make_unique<FightEnemyState>(player, self, input, settings));
    _allStates.push_back(std::make_unique<WallPunchState>(player, self, input, settings));
    _allStates.push_back(std::make_unique<FinishState>(player, self));
    _allStates.push_back(std::make_unique<MovementFinish>(player, self, input, camera, settings));
    _allStates.push_back(std::make_unique<PhysicsJumpCurveFinish>(player, self, input, camera, settings));
    _allStates.push_back(std::make_unique<BeamRotateMovement>(player, self, input, camera, settings));
    _allStates.push_back(std::make_unique<SlideMovement>(player, self, input, camera, settings));
    _allStates.push_back(std::make_unique<DroneMovement>(player, self, input, camera, settings));

    // Index 1 is PhysicsMovement and 14 is MovementFinish. The others used are 8 BeamMovement, 9
    // PhysicsJumpCurve, 10 StandUpState, 11 FightEnemyState, 12 WallPunchState, 15
    // PhysicsJumpCurveFinish and 18 DroneMovement.
    auto& s = _allStates;
    _transitions.push_back(std::make_unique<BeamTransition>(player, self, *s[1], *s[8]));
    _transitions.push_back(std::make_unique<JumpTransition>(player, self, *s[1], *s[9]));
    _transitions.push_back(std::make_unique<JumpTransitionFinish>(player, self, *s[14], *s[15]));
    _transitions.push_back(std::make_unique<PunchTransition>(player, self, *s[1], *s[10]));
    _transitions.push_back(std::make_unique<PunchAssTransition>(player, self, *s[1], *s[11]));
    _transitions.push_back(std::make_unique<PunchWallTransition>(player, self, *s[1], *s[12]));
    _transitions.push_back(std::make_unique<DroneTransition>(player, self, *s[1], *s[18]));
    for (auto& transition : _transitions) transition->Init();
}

Engine::Routine PlayerSystem::Setup(PlayerHandler* player, std::function<void()> callback) {
    _player = player;
    _playerLoaded = false;
    _waiting = true;
    if (player) {
        Build(*player);
        // Chosen before the wait but started after it, with no data and no previous state in the
        // trace.
        _currentState = _allStates.front().get();
    }
    Engine::Trace::Write("player", {{"event", "setup"}, {"waiting", "animator"}});
    while (!(_player && _player->IsAnimatorReady())) co_await Engine::NextFrame();
    _waiting = false;
    _playerLoaded = true;
    // Runs before the first Start, so what the callback prepares is there for the first state.
    if (callback) callback();
    if (_currentState) {
        TraceSwitch(nullptr, *_currentState);
        _currentState->Start(nullptr);
    }
}

void PlayerSystem::TraceSwitch(const BaseState* from, const BaseState& to) const {
    // Leaves early so that no names are copied when nobody traces states.
    if (!Engine::Trace::Wants("state")) return;
    Engine::Trace::Fields fields = {{"from", from ? std::string(from->Name()) : std::string()},
                                    {"to", std::string(to.Name())}};
    if (const PlayerHandler* player = _player.Get()) fields["z"] = player->GetTransform().Position().z;
    Engine::Trace::Write("state", std::move(fields));
}

// Swaps the current state without calling Stop or Start and without passing data, unlike
// SwitchStateWhere.
void PlayerSystem::SwitchState(BaseState& baseState) {
    // Left mid-flight (a hit, a death): the body falls again.
    if (_currentState) _currentState->RestoreGravity();
    TraceSwitch(_currentState, baseState);
    OnStateChanged.Invoke(baseState);
    _currentState = &baseState;
}

// Goes to the first state in list order that isTarget accepts. Without a match nothing happens and
// the current state runs on. A match on the current state itself stops it and starts it again.
void PlayerSystem::SwitchStateWhere(const std::function<bool(const BaseState&)>& isTarget,
                                    Data dataProvider) {
    BaseState* next = nullptr;
    for (auto& state : _allStates)
        if (isTarget(*state)) {
            next = state.get();
            break;
        }
    if (!next) return;
    if (_currentState) {
        _currentState->Stop();
        _currentState->RestoreGravity();
    }
    TraceSwitch(_currentState, *next);
    // Listeners hear of the switch while _currentState is still the old state.
    OnStateChanged.Invoke(*next);
    // Set before Start, so that a switch made from inside Start leaves from the new state and is
    // not overwritten afterwards.
    _currentState = next;
    next->Start(std::move(dataProvider));
}

void PlayerSystem::LogicUpdate() {
    // Before Setup and after Clear there is no current state, and the call does nothing.
    if (_currentState) _currentState->LogicUpdate();
}

void PlayerSystem::LogicLateUpdate() {
    if (_currentState) _currentState->LogicLateUpdate();
}

void PlayerSystem::FinishLogic() {
    if (_currentState) _currentState->FinishLogic();
}
