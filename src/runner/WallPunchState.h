#pragma once
// The character punching through a breakable wall (state 12). It plays
// PunchinWall and stands still; 0.3 s after the start the punch lands once:
// the camera shakes (0.1 for 0.1 s) and, when the wall hurts
// (InfoWall.IsDamage), the character takes PlayerSettings.DamageWell and
// PlayerSettings.VibrationConfigWellDestoyed plays (nothing when unset). It
// walks at SpeedForward to the wall's far side (the record's PositionEnd at
// the character's own x) and, within 0.8 of it, goes back to idle or the run
// by the touch direction.
#include "core/settings/PlayerSettings.h"
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/TouchInput.h"
#include "runner/obstacles/InfoWall.h"

class WallPunchState : public BaseState {
public:
    static constexpr float ARRIVAL_DISTANCE = 0.8f;
    static constexpr float SHAKE_INTENSITY = 0.1f;
    static constexpr float SHAKE_DURATION = 0.1f;

    WallPunchState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                   const Jolvek::PlayerSettings* playerSettings)
        : BaseState(player, stateSwitcher), _touchInpit(touchInput), _playerSettings(playerSettings) {}

    std::string_view Name() const override { return "WallPunchState"; }
    void Start(Data dataProvider) override;
    void Stop() override { _isDamage = false; }
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override;

    bool IsDamage() const { return _isDamage; }
    Engine::Vector3 EndPosition() const { return _endPosition; }

protected:
    void DisposeObject() override {}

private:
    Engine::Ref<TouchInput> _touchInpit;
    const Jolvek::PlayerSettings* _playerSettings;
    InfoWall _infoWall;
    Engine::Vector3 _endPosition{};
    float _durationDamage = 0.3f;
    float _timeDamage = 0.0f;
    bool _isDamage = false;
};
