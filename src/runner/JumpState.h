#pragma once
// A straight jump (state 4; UsualJumpState, HoleJumpState and HoleGetStack
// derive from it). Every jump state hears every jump offer of the character's
// handler for its whole life (OnJumpPlayer: the destination and height markers
// and the horizontal speed) and keeps the last one; the run state switches
// here afterwards. The flight is a parabola through the take-off point, the
// height marker's level halfway along and the destination: the horizontal
// speed is constant, and each physics step the vertical speed puts the body on
// the parabola. Past the destination the state lands: the end action, then the
// run, or a fall when there is no ground under the character.
//
// The destination marker is moved to the character's x first (a jump goes
// straight ahead; IsBiasDestination). A destination level with the take-off
// point, or no destination marker, lands on the first step. The body's gravity
// is off during the flight; leaving the state mid-flight (a death notice) turns
// it back on.
#include <functional>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/BaseState.h"
#include "runner/CameraController.h"
#include "runner/JumpEventArgs.h"

class JumpState : public BaseState {
public:
    static constexpr float TURN_SPEED = 10.0f;

    JumpState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, CameraController* cameraController,
              std::function<void()> startAction, std::function<void()> endAction);

    std::string_view Name() const override { return "JumpState"; }
    void Start(Data dataProvider) override;
    void Stop() override;
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override;

    // Arrival, with the share t of the horizontal distance flown.
    virtual void LandingEnd(float distanceZ);
    // True when the destination marker is moved to the character's x before the jump.
    virtual bool IsBiasDestination() const { return true; }

    // The target height at the share t of the horizontal distance: the parabola
    // through startY (t 0), highJump above it (t 0.5) and startY + dh (t 1).
    static float HeightAt(float startY, float dh, float highJump, float t);

    bool IsJump() const { return _isJump; }
    bool IsJumpSecondPart() const { return isJumpSecondPart; }
    float SecondPartShare() const { return l; }
    float Distance() const { return _ds; }
    Engine::Vector3 EndPosition() const { return _endPos; }

protected:
    void DisposeObject() override;
    // The offer kept from OnJumpPlayer.
    void JumpPlayer(const JumpEventArgs& e);
    // Step 1 of Start: the death notice and the turning strategy.
    void StartListening();
    // The rest of Start: measures the jump and takes off.
    void PrepareJump();
    Engine::Vector3 Position() const;

    Engine::Ref<CameraController> _cameraController;
    std::function<void()> _animationStart;
    std::function<void()> _animationEnd;
    Engine::Ref<Engine::Transform> _destination;
    Engine::Ref<Engine::Transform> _high;
    float _ds = 0.0f;
    float _dh = 0.0f;
    float _highJump = 0.0f;
    float l = 0.0f;
    float _speed = 0.0f;
    Engine::Vector3 _dirXZ = Engine::Vector3::Zero();
    Engine::Vector3 _startPos = Engine::Vector3::Zero();
    Engine::Vector3 _endPos = Engine::Vector3::Zero();
    bool isJumpSecondPart = false;
    float jumpSecondPartTime = 0.2f;
    float jumpMoveSecondCamera = 0.5f;
    bool _isJump = false;
    bool _isGrounding = false;

private:
    void JumpStep();

    Engine::Subscription _offers;
    Engine::Subscription _dead;
};
