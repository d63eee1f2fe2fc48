#pragma once
// What the two curve-jump states share: a timed flight over the landing points
// of a jump way, one hop per point. Each hop plays two pure animations side by
// side over the way's Duration: the character's JumpFx arc (its last step's
// position is the arc's height offset) and the state's flight body, which
// places the character on every physics step. The hop's base point runs from
// where the hop began to the landing point; the arc adds its height.
//
// Landing points are the way's MultiplyEnd, first first. A way without any
// flies one hop to its EndPosition (one warning per state); a landing point
// whose object is gone is read as the way's EndPosition.
//
// Both states hear the handler's death notice without acting on it, so a
// flight always ends on the ground; a character that is dead by then lands in
// DeadState instead of hopping on, running, sliding or standing at the finish.
#include <memory>

#include "core/settings/PlayerSettings.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/BaseState.h"
#include "runner/CameraController.h"
#include "runner/JumpFx.h"
#include "runner/PureAnimation.h"
#include "runner/TouchInput.h"
#include "runner/obstacles/ObstaclePosition.h"

class CurveJumpState : public BaseState {
public:
    // Length of the ray that finds the trampoline below.
    static constexpr float RAYCAST_LENGHT = 10.0f;
    // How close in x the character must be to a landing point for its landing animation.
    static constexpr float LANDING_NEAR_X = 2.0f;
    // The share of the hop from which the trampoline below is triggered.
    static constexpr float TRAMPOLINE_PROGRESS = 0.92f;

    CurveJumpState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                   CameraController* cameraController, const Jolvek::PlayerSettings* playerSettings);

    void LogicLateUpdate() override {}
    void FinishLogic() override {}

    const std::shared_ptr<ObstaclePosition>& Way() const { return _obstaclePosition; }
    int NumberEndJump() const { return _numberEndJump; }
    float Duration() const { return _duration; }
    Engine::Vector3 Target() const { return _target; }
    // A hop's flight body is running.
    bool IsFlying() const { return _playtime->IsPlaying(); }

protected:
    void DisposeObject() override;

    const Jolvek::PlayerSettings& Settings() const;
    // Takes the way handed at Start (true), or keeps the previous one (false).
    bool TakeWay(const Data& dataProvider);
    // Landing points of the way (at least one: its EndPosition without any).
    int LandingCount() const;
    Engine::Vector3 LandingPoint(int index) const;
    Engine::Vector3 CurrentLandingPoint() const { return LandingPoint(_numberEndJump); }
    bool HasFurtherLanding() const { return _numberEndJump < LandingCount() - 1; }
    // The next landing point after a landing: the character's x, the point's y and z.
    void AimAt(Engine::Vector3 point);
    // Starts a hop toward _destination: the arc over `curve`, then the flight body.
    void StartHop(const Engine::AnimationCurve& curve, PureAnimation::Body body);
    // Where the hop began.
    Engine::Vector3 HopStart() const { return _hopStart; }
    // The arc's offset of this step.
    Engine::Vector3 ArcOffset() const;
    // A ray straight down from the body collider's centre; the animator on the
    // object hit (or a parent) gets the trigger Play. True when one was found.
    bool TriggerTrampolineBelow();
    // Ends this state's flight and arc.
    void StopFlight();
    // A landing before the last point: the damage, then aimed at the next point
    // (the camera's landing settings for the last); false when the character
    // has died (it lands dead).
    bool NextLanding(int damage);
    // The character died during the flight: it lands dead.
    bool LandDead();
    void SubscribeDeath();
    void UnsubscribeDeath() { _deadPlayer.Unsubscribe(); }
    void SwitchCamera(PlayerStates value);

    const Jolvek::PlayerSettings* _playerSettings;
    Engine::Ref<CameraController> _cameraController;
    Engine::Ref<TouchInput> _touchInpit;
    Engine::Ref<Engine::Transform> _source;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    std::unique_ptr<PureAnimation> _playtime;
    Engine::Ref<JumpFx> _fx;
    float _duration = 0.0f;
    Engine::Vector3 _destination{};
    Engine::Vector3 _target{};
    std::shared_ptr<ObstaclePosition> _obstaclePosition;
    bool isJumpSecond = false;
    int _numberEndJump = 0;

private:
    Engine::Vector3 _hopStart{};
    PureAnimation* _arc = nullptr;  // the JumpFx's own player (lives with _fx)
    Engine::Subscription _deadPlayer;
    bool _warnedNoLanding = false;
};
