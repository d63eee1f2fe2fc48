#pragma once
// The character on a balance beam (state 8), entered with the beam's way. It
// walks to the way's start (MovePoint), then along the beam (MoveBeam) while
// the beam tilts it sideways: the drag balances the tilt, the side pull of
// PlayerSettings.SidePullBeam and, without a finger, SpeedAngleSideBeam drive
// it toward the side it leans to (at the start -1 or +1, two chances in three
// for -1). The tilt is the model root's z angle (the heads-up display's beam
// arrow reads it); within 2 of the end it eases back to 0. Past the end's z the
// character runs on; a tilt at or past AngleBeam switches the beam's collider
// off and falls without steering. On the level shown as 6 with the switch
// "beam_cant_fail" the tilt stops 0.2 short of the limit.
//
// The speeds go to the strategies swapped, as the beam has always moved: their
// forward speed is SpeedSideBeam and their side speed the state's forward speed
// (SpeedForward on the way to the beam, SpeedForwardBeam on it).
#include <memory>

#include "core/settings/PlayerSettings.h"
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/TouchInput.h"
#include "runner/obstacles/ObstaclePosition.h"

class BeamMovement : public BaseState {
public:
    static constexpr float START_DISTANCE = 0.2f;
    static constexpr float END_DISTANCE = 2.0f;
    static constexpr float TURN_SPEED = 10.0f;

    BeamMovement(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                 const Jolvek::PlayerSettings* playerSettings);

    std::string_view Name() const override { return "BeamMovement"; }
    void Start(Data dataProvider) override;
    void Stop() override;
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override;

    // The tilt in degrees (negative to the left).
    float AnglePlayer() const { return _anglePlayer; }
    bool IsStartPosition() const { return _IsStartPositoin; }
    bool IsInvincible() const { return _invincible; }
    int DirectionAngle() const { return _directionAngle; }

protected:
    void DisposeObject() override {}

private:
    const Jolvek::PlayerSettings& Settings() const;
    // One physics step of the tilt; true when the character fell off.
    bool Tilt(bool nearEnd);

    Engine::Ref<TouchInput> _touchInpit;
    const Jolvek::PlayerSettings* _playerSettings;
    float _speedSide;
    float _speedSideAngle = 0.0f;
    float _speedForward;
    std::shared_ptr<ObstaclePosition> _obstaclePosition;
    bool _IsStartPositoin = false;
    int _directionAngle = 1;
    float _anglePlayer = 0.0f;
    bool _invincible;
};
