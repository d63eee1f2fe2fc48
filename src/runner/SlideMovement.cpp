/*
 * Moves the sliding character by a computed offset on each step and takes health for the time
 * spent sliding. Start has to run before LogicUpdate, because it sets the rotation strategy and
 * the damage clock; Stop lowers the animator flag that Start raised. LogicUpdate settles the
 * damage first, then feeds the drag, the ground normal and the speeds copied at construction to
 * SlideOffset, which is static and keeps no state.
 */
#include "runner/SlideMovement.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/ManagerSettings.h"
#include "runner/MovePhysics.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateSlerp.h"

// The speeds and the side clamp are copied once here, while damage, slope factors and turn speed
// are read through Settings() when needed, so a later change to the record reaches only the
// latter.
SlideMovement::SlideMovement(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher,
                             TouchInput* touchInput, CameraController* cameraController,
                             const Jolvek::PlayerSettings* playerSettings)
    : BaseState(player, stateSwitcher),
      _playerSettings(playerSettings),
      _cameraController(cameraController),
      _touchInpit(touchInput),
      _screenoffset(ManagerSettings::OrDefault(playerSettings).ScreenWidth()),
      _speedSide(ManagerSettings::OrDefault(playerSettings).SpeedSideSlide()),
      _speedForward(ManagerSettings::OrDefault(playerSettings).SpeedForwardSlide()),
      _clampRight(ManagerSettings::OrDefault(playerSettings).ClampX()),
      _clampLeft(-ManagerSettings::OrDefault(playerSettings).ClampX()) {}

const Jolvek::PlayerSettings& SlideMovement::Settings() const {
    return ManagerSettings::OrDefault(_playerSettings);
}

void SlideMovement::SetAssSize() {
    PlayerAnimations* animations = _player.ToPlayerAnimations();
    const PlayerFx* fx = _playerFx.Get();
    if (animations && fx)
        animations->ChangeFloatValueAnimation(AnimationParametrs::AssSize,
                                              fx->OffsetYAssSlide().Evaluate(_player.GetWeight()));
}

void SlideMovement::Start(Data dataProvider) {
    (void)dataProvider;
    SetMovement(std::make_shared<MovePhysics>(_player.GetSurfaceSlider(), _touchInpit.Get(),
                                              _player.GetRigitbody(), _playerSettings));
    SetRotate(std::make_shared<RotateSlerp>(_player.RootPlayer(), _player.GetSurfaceSlider(),
                                            Settings().SpeedRotateSlide()));
    // The clock starts on entry, so the first loss comes only after a full DurationDamageSlide.
    _timePerDamage = Engine::Time::GameTime();
    if (PlayerAnimations* animations = _player.ToPlayerAnimations())
        animations->PlayAnimationBool(AnimationState::IsSlide, true);
    if (!_playerFx) _playerFx = _player.GetComponent<PlayerFx>();
    SetAssSize();
}

Engine::Vector3 SlideMovement::SlideOffset(Engine::Vector3 d, Engine::Vector3 n, float dragX, float band,
                                           float dt, float speedSide, float speedForward,
                                           const Jolvek::PlayerSettings& settings) {
    d = d.Normalized();
    // The y of d projected onto the ground plane. With d (0, 0, 1) and n (0, 0.8, 0.6) it is 0 -
    // 0.8 * 0.6 = -0.48, downhill; with n (0, 0.8, -0.6) it is 0.48, uphill. Beyond NEAR_ZERO only
    // the sign counts, and the final Min cuts a positive y to 0, so a step never lifts the body.
    float y = d.y - n.y * Engine::Vector3::Dot(d, n);
    float f = 1.0f;
    // As on the run, ground within NEAR_ZERO of level is level: the ground
    // normal's float noise must not speed the slide up by half on flat ground.
    if (y < -MovePhysics::NEAR_ZERO)
        y = settings.SpeedForwardDown();
    else if (y > MovePhysics::NEAR_ZERO)
        f = settings.MultiplayForward();
    // The vertical part is a fixed amount per step, not scaled by time.
    return Engine::Vector3(dragX * band * speedSide * dt, Engine::Mathf::Min(y, 0.0f), f * speedForward * dt);
}

void SlideMovement::LogicUpdate() {
    const Jolvek::PlayerSettings& s = Settings();
    const float now = Engine::Time::GameTime();
    if (now - _timePerDamage > s.DurationDamageSlide()) {
        _player.DamagePlayer(s.DamageSlide());
        // Restarting from now allows at most one loss per step: with a duration of 1 and a loss at
        // 11.02, the next comes after 12.02.
        _timePerDamage = now;
        SetAssSize();
        // The damage can end this state; going on would move the body after another state has
        // taken over.
        if (_stateSwitcher.GetCurrentState() != this) return;
    }
    TouchInput* input = _touchInpit.Get();
    const SurfaceSlider* slider = _player.GetSurfaceSlider();
    const Engine::Vector3 normal = slider ? slider->Normal() : Engine::Vector3::Up();
    // The band factor comes from the whole drag since touch-down, whereas the sideways step below
    // uses only the current frame's drag.
    const float band = MovePhysics::SideFactor(input ? input->GetStartMouseDelta().x : 0.0f, s);
    const Engine::Vector3 offset =
        SlideOffset(TouchDirection(input), normal, input ? input->GetDelta().x : 0.0f, band,
                    Engine::Time::DeltaTime(), _speedSide, _speedForward, s);
    if (Engine::Rigidbody* body = _player.GetRigitbody()) body->MovePosition(body->Position() + offset);
    ClampBodyX(_clampLeft, _clampRight, offset);
    ToRotateMovingForward(Engine::Vector3::Zero(), Engine::Vector3::Up());
}

void SlideMovement::Stop() {
    if (PlayerAnimations* animations = _player.ToPlayerAnimations())
        animations->PlayAnimationBool(AnimationState::IsSlide, false);
}
