#pragma once
// The run (state 1). While a finger is held (or inside a sneak zone) the
// character moves forward at the current forward speed and is steered
// sideways, its x kept within the side clamps (±PlayerSettings.ClampX, or a
// vertical-wall zone's range); lifting the finger makes it stand (except on a
// treadmill, whose belt keeps moving it), and no ground under it makes it fall.
//
// Run animation id from the weight (the health truncated toward zero): with
// the old animation set, below 0 gives 0, 1 to 3 gives 3 (PlayerSettings.IsRunNew)
// or 1, 5 and above gives 2, and 0 and 4 keep the id; with the new set, up to
// 6 gives 10, 7 to 13 gives 11, 14 to 20 gives 12, above gives 13. On a
// treadmill the zone's animator speed parameter follows
// PlayerSettings.ArraySpeedAnim at the previous id (an array without that
// entry leaves the parameter as it is, logged once).
//
// Sneak zones may overlap: the count of zones entered and not left decides
// when the defaults come back. A zone with an animation speed is a treadmill:
// its own steering and turning, the camera's SneakMovement settings and
// PlayerSettings.DamagePerSecRun every PlayerSettings.TreadmillTime seconds.
// While current it hands jumps to the jump states, the finish slow-down to
// MovementFinish and a death to DeadState; started while the character is
// already dead it goes to DeadState at once.
#include "core/settings/PlayerSettings.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/CameraController.h"
#include "runner/FinishMoveArgs.h"
#include "runner/JumpEventArgs.h"
#include "runner/PlayerHandler.h"
#include "runner/SneakEventArgs.h"
#include "runner/TouchInput.h"
#include "runner/obstacles/InfoSneak.h"

class PhysicsMovement : public BaseState {
public:
    PhysicsMovement(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                    CameraController* cameraController, const Jolvek::PlayerSettings* playerSettings);

    std::string_view Name() const override { return "PhysicsMovement"; }
    void Start(Data dataProvider) override;
    void Stop() override;
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override;

    // The run animation id for a weight (see above); `current` when the rules keep it.
    static int RunId(int weight, int current, bool oldAnimationSet, bool isRunNew);

    int RunIdCurrent() const { return run_id; }
    int RunIdOld() const { return run_idOld; }
    bool IsSneak() const { return _isSneak; }
    bool IsRunning() const { return _isRunning; }
    float SpeedForwardCurrent() const { return _speedForward; }
    float SpeedSideCurrent() const { return _speedSide; }
    Engine::Vector2 SideClamp() const { return Engine::Vector2(_clampLeft, _clampRight); }

protected:
    void DisposeObject() override;

private:
    const Jolvek::PlayerSettings& Settings() const;
    void Move(Engine::Vector3 direction, bool steering);
    void SneakEntered(const SneakEventArgs& args);
    void SneakLeft();
    void Jump(const JumpEventArgs& args);
    void ClampVerticalWell(bool isVerticalClamp, Engine::Vector2 clamp);
    void AlternativeFinish(const FinishMoveArgs& args);
    void RestoreDefaults();
    // Sets the animator float to ArraySpeedAnim[id]; an id outside the array is logged once.
    void SetSpeedAnimation(AnimationParametrs parameter, int id);
    bool IsCurrent() const;

    Engine::Ref<TouchInput> _touchInpit;
    Engine::Ref<CameraController> _cameraController;
    const Jolvek::PlayerSettings* _playerSettings;
    float _clampRight;
    float _clampLeft;
    float _speedSideDefault;
    float _speedForwardDefault;
    bool _isSneak = false;
    bool _isRunning = false;
    InfoSneak _infoLastSneak;  // SpeedAnimation holds the parameter's value before the zone
    float _lastTime = 0.0f;
    float _speedSide;
    float _speedForward;
    int run_id = 0;
    int run_idOld = 0;
    float _sneakCount = 0.0f;
    bool _isStop = false;
    Engine::Ref<PlayerHandler> _clampSlotOwner;  // the handler whose clamp slot calls this state
    bool _loggedShortSpeeds = false;
    Engine::Subscriptions _running;
    Engine::Subscriptions _sneak;
};
