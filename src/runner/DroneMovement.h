#pragma once
// The character riding a drone (state 18), entered with the drone's way, whose
// data holds the drone. It runs to the mount point, is lifted over the drone's
// MountDuration (gravity off, the height and forward curves of the drone's
// settings, the camera easing from its run to its drone settings), flies
// steered by the finger within ±ClampX at the drone's SpeedForward and
// PlayerSettings.SpeedSide (hovering in place while no finger is down), and
// past the dismount point's z is set down over DismountDuration, then stands
// (gravity on again). A ride left before its end gets its gravity back from
// the state machine; the drone's rig stays where it is. Animations go through
// a filter that plays each one only when it differs from the last.
#include <memory>
#include <optional>

#include "core/settings/CameraStateSettings.h"
#include "core/settings/ObstacleDroneSettings.h"
#include "core/settings/PlayerSettings.h"
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/CameraController.h"
#include "runner/MoveExact.h"
#include "runner/TouchInput.h"
#include "runner/obstacles/DroneObstacle.h"
#include "runner/obstacles/ObstaclePosition.h"

class DroneMovement : public BaseState {
public:
    static constexpr float MOUNT_DISTANCE = 0.1f;
    static constexpr float RIG_ROTATE_DURATION = 0.5f;
    static constexpr float RIG_RISE_HEIGHT = 25.0f;
    static constexpr float RIG_RISE_DURATION = 2.5f;

    DroneMovement(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                  CameraController* cameraController, const Jolvek::PlayerSettings* playerSettings);

    std::string_view Name() const override { return "DroneMovement"; }
    void Start(Data dataProvider) override;
    void Stop() override {}
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override {}

    bool IsRunTowards() const { return _runTowards; }
    bool IsMounting() const { return _mountEndTime.has_value(); }
    bool IsFlying() const { return _flying; }
    bool IsDismounting() const { return _dismountEndTime.has_value(); }
    const CameraStateSettings& CameraState() const { return _cameraState; }

protected:
    void DisposeObject() override {}

private:
    const Jolvek::ObstacleDroneSettings& DroneSettings() const;
    void Play(AnimationState state);
    void RunTowards(Engine::Vector3 position);
    void Mount(float now);
    // False when the step ends here (no finger: hovering).
    bool Fly(float now, Engine::Vector3 position);
    void Dismount(float now);
    void StartFlying();
    void StartDismount(float now);
    void PushCamera();

    Engine::Ref<TouchInput> _touchInput;
    Engine::Ref<CameraController> _cameraController;
    const Jolvek::PlayerSettings* _playerSettings;
    float _speedSide;
    float _speedForward;
    float _clampRight;
    float _clampLeft;
    std::shared_ptr<ObstaclePosition> _obstacleData;
    Engine::Ref<DroneObstacle> _obstacle;
    bool _runTowards = false;
    std::optional<float> _mountEndTime;
    bool _flying = false;
    std::optional<float> _dismountEndTime;
    std::shared_ptr<MoveExact> _moveVertical;
    AnimationState _lastAnim = AnimationState::None;
    CameraStateSettings _cameraState;
    bool _cameraStateLooked = false;
};
