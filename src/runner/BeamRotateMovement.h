#pragma once
// The character on rolling logs (state 16), entered after the curve jump onto
// them. It rolls straight ahead at PlayerSettings.SpeedForwardBeamsRotate (the
// hips turning RotateBeamsSpeed times a second), and each sideways swipe moves
// it SwipeDeltaOffset to that side, unless that would bring it within 0.2 of a
// side limit (±ClampX). The camera keeps its x meanwhile. It has no exit of its
// own: a transition takes the character elsewhere.
#include "core/settings/PlayerSettings.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/CameraController.h"
#include "runner/TouchInput.h"

class BeamRotateMovement : public BaseState {
public:
    static constexpr float SIDE_MARGIN = 0.2f;
    static constexpr float TURN_SPEED = 10.0f;
    static constexpr float CAMERA_X_DAMPING = 0.1f;

    BeamRotateMovement(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                       CameraController* cameraController, const Jolvek::PlayerSettings* playerSettings);

    std::string_view Name() const override { return "BeamRotateMovement"; }
    void Start(Data dataProvider) override;
    void Stop() override;
    void LogicLateUpdate() override;
    void LogicUpdate() override;
    void FinishLogic() override {}

    // A sideways swipe (-1 left, +1 right).
    void Swipe(float directionX);
    float TimeRotate() const { return _timeRotate; }

protected:
    void DisposeObject() override { _swipe.Unsubscribe(); }

private:
    void SetCameraXDamping(float damping) const;

    const Jolvek::PlayerSettings* _playerSettings;
    Engine::Ref<CameraController> _cameraController;
    Engine::Ref<TouchInput> _touchInpit;
    float _speedForward;
    float _clampRight;
    float _clampLeft;
    float _timeRotate = 0.0f;
    float _speedRotate;
    Engine::Subscription _swipe;
};
