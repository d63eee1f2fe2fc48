/*
 * Turns the rival and moves it along z in fixed steps, and answers a contact with a fight that
 * pushes the character back. Start looks up the components the other methods use; a missing one
 * skips only its own part. `_isNotRun` gates the run: Start and Impact set it, ActivateGirl clears
 * it. `_playerHandler` picks the turn: toward the character while it is set, toward the track's
 * start otherwise.
 */
#include "runner/obstacles/GirlPunchObstacle.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"
#include "runner/PlayerHandler.h"
#include "runner/obstacles/EnemyFightByPlayer.h"

void GirlPunchObstacle::Start() {
    _simpleAnimation = GetComponent<SimpleAnimation>();
    if (SimpleAnimation* strafe = _simpleAnimation.Get()) strafe->EnableGirl();
    if (Engine::Transform* parent = GetTransform().Parent())
        _sendGameCommand = parent->GetGameObject().GetComponent<SendGameCommand>();
    _simpleTransformer = GetComponentInParent<SimpleTransformer>();
    _animator = GetComponent<Engine::Animator>();
    _surfaceSlider = GetComponent<SurfaceSlider>();
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _isNotRun = true;
    if (SendGameCommand* command = _sendGameCommand.Get()) command->Send();
    if (SimpleTransformer* mover = _simpleTransformer.Get())
        if (const Jolvek::ObstacleGirlsSettings* settings = _obstacleGirlsSettings.Get())
            mover->duration = settings->Duration();
    // Set last, so the OnEnable that comes before the first frame does not look for a component
    // Start has yet to find.
    _started = true;
}

void GirlPunchObstacle::OnEnable() {
    if (!_started) return;  // the first frame does it
    if (SimpleAnimation* strafe = _simpleAnimation.Get()) strafe->EnableGirl();
}

void GirlPunchObstacle::SetPlayer(PlayerHandler* player) {
    _playerHandler = player;
}

void GirlPunchObstacle::ActivateGirl() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Walk");
    _isNotRun = false;
}

void GirlPunchObstacle::FixedUpdate() {
    const float dt = Engine::Time::DeltaTime();
    Turn(dt);
    if (!_isNotRun) Run(dt);
}

void GirlPunchObstacle::Turn(float dt) {
    Engine::Transform& self = GetTransform();
    if (PlayerHandler* player = _playerHandler.Get()) {
        const Engine::Vector3 toPlayer = (player->GetTransform().Position() - self.Position()).Normalized();
        // The clamped factor closes a share of the remaining gap: a 0.02 s step gives 10 x 0.02 =
        // 0.2, and a step over 0.1 s stops at 1 instead of overshooting.
        self.SetForward(Engine::Vector3::Lerp(self.Forward(), toPlayer,
                                              Engine::Mathf::Clamp(TURN_TO_PLAYER * dt, 0.0f, 1.0f)));
        // For a unit forward 0.65 is about 40 degrees off the z axis. Dropping the character here
        // sends the next step to the slower turn back, until SetPlayer or Impact names one again.
        if (std::fabs(self.Forward().x) > MAX_TURN_X) _playerHandler = nullptr;
        return;
    }
    self.SetForward(Engine::Vector3::Lerp(self.Forward(), Engine::Vector3::Back(),
                                          Engine::Mathf::Clamp(TURN_BACK * dt, 0.0f, 1.0f)));
}

void GirlPunchObstacle::Run(float dt) {
    Engine::Transform* end = _endPosition.Get();
    if (!end) return;
    const Engine::Vector3 position = _rigidbody ? _rigidbody->Position() : GetTransform().Position();
    if (Engine::Vector3::Distance(position, end->Position()) > END_DISTANCE) {
        Engine::Vector3 direction = (end->Position() - position).Normalized();
        if (SurfaceSlider* slider = _surfaceSlider.Get()) direction = slider->Project(direction);
        // Only z is used, so an offset to the side shortens the step: with no slider, a direction
        // of (0.6, 0, -0.8) at speed 12 over 0.02 s moves -0.192.
        const Engine::Vector3 step(0.0f, 0.0f, direction.z * _speedForward * dt);
        if (Engine::Rigidbody* body = _rigidbody.Get())
            body->MovePosition(position + step);
        else
            GetTransform().SetPosition(position + step);
        return;
    }
    // Nothing in the class clears the flag, so the Idle trigger is sent on the first arrival only.
    if (_isIdle) return;
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Idle");
    _isIdle = true;
}

std::shared_ptr<EnemyFightByPlayer> GirlPunchObstacle::Impact(PlayerHandler& player) {
    _playerHandler = &player;
    if (VibrationConfig* vibration = _vibrationConfigPunch.Get()) vibration->Vibrate();
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Punch");
    _isNotRun = true;
    if (SendGameCommand* command = _sendGameCommand.Get()) command->Exit();
    if (SimpleTransformer* mover = _simpleTransformer.Get()) mover->startDelay = 0.0f;
    if (SimpleAnimation* strafe = _simpleAnimation.Get()) strafe->Reset();

    auto fight = std::make_shared<EnemyFightByPlayer>();
    const Engine::Vector3 d = player.GetTransform().Position() - GetTransform().Position();
    const float length = d.Magnitude();
    // The direction points from the character to the rival unless the contact is sideways. With d
    // = (0.3, 0, -1) the ratio is 0.29 and the result about (-0.29, 0, 0.96); with d = (0.5, 0,
    // -1) it is 0.45, over the limit, so forward is used. The length test keeps two equal
    // positions from dividing by zero.
    fight->DirectionPlayer =
        length > 0.0f && std::fabs(d.x) / length > SIDE_CONTACT
            ? Engine::Vector3::Forward()
            : (GetTransform().Position() - player.GetTransform().Position()).Normalized();
    fight->TypeFightAss = ::TypeFightAss::None;
    fight->IsDeath = false;
    const Engine::Vector3 push = fight->DirectionPlayer;
    Engine::Trace::Write(
        "rival",
        {{"event", "punch"}, {"object", GetGameObject().Name()}, {"direction", {push.x, push.y, push.z}}});

    Engine::TimerOptions options;
    options.name = "GirlPunchObstacle.Strafe";
    options.scene = GetGameObject().GetScene();
    options.owner = this;
    Engine::Timers::After(
        DURATION_ANIM,
        [this] {
            if (SendGameCommand* command = _sendGameCommand.Get()) command->Send();
        },
        std::move(options));
    return fight;
}
