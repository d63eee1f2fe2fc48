#pragma once
// A butt fight with a rival (state 11). The start data is the fight record and
// whether the character was running (false on the finish run). A fight that
// does not kill bumps the character to the record's side (PunchAssLeft or
// PunchAssRight); 0.03 s after the start it creeps forward (SpeedForwardFinish
// while running, SpeedForward on the finish run) and 0.3 s after the bump it
// runs on: back to the finish run at full speed, or to the run or idle by the
// touch direction's x. A lost fight plays HitFall, knocks the character back
// for PlayerSettings.DurationPunchTime and deals the critical damage 0.3 s
// later; the death notice then ends in DeadState (on the finish run after
// StandUp and 0.6 s, facing the camera).
#include "core/settings/PlayerSettings.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "runner/BaseState.h"
#include "runner/TouchInput.h"
#include "runner/obstacles/EnemyFightByPlayer.h"

class FightEnemyState : public BaseState {
public:
    static constexpr float DURATION_PLAY_ANIM_FIGHT = 0.0f;
    static constexpr float DURATION_PLAY_ANIM = 0.3f;
    static constexpr float DURATION_PLAY_LOSE = 0.6f;
    static constexpr float TURN_SPEED = 10.0f;
    static constexpr float FORWARD_X_LIMIT = 0.3f;

    FightEnemyState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                    const Jolvek::PlayerSettings* playerSettings)
        : BaseState(player, stateSwitcher), _touchInpit(touchInput), _playerSettings(playerSettings) {}

    std::string_view Name() const override { return "FightEnemyState"; }
    void Start(Data dataProvider) override;
    void Stop() override { _death.Unsubscribe(); }
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override {}

    bool IsDead() const { return _isDead; }
    bool IsRun() const { return _isRun; }

protected:
    void DisposeObject() override { _death.Unsubscribe(); }

private:
    void OnDeadPlayer();

    Engine::Ref<TouchInput> _touchInpit;
    const Jolvek::PlayerSettings* _playerSettings;
    EnemyFightByPlayer _enemyFightByPlayer;
    float _timeAnim = 0.0f;
    float _timeMove = 0.0f;
    float _durationAnima = 0.3f;
    float _durationStopMove = 0.03f;
    float _lastPunchTime = -1.0e9f;  // no lost fight yet
    bool _isDead = false;
    bool _isRun = false;
    Engine::Subscription _death;
};
