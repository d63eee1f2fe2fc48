/*
 * Answers the character's punch event by moving the state machine to the target state, with the
 * punch's details as start data. Inside the callback the old states are stopped first, then the
 * target is made current, and it is started last. Nothing is answered until Init has subscribed.
 */
#include "runner/PunchTransition.h"

#include <any>
#include <memory>

#include "core/ui/DataProvider.h"
#include "runner/BaseState.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/PhysicsMovement.h"
#include "runner/PlayerHandler.h"
#include "runner/StandUpState.h"
#include "runner/obstacles/EnemyFightByPlayer.h"
#include "runner/obstacles/InfoWall.h"

namespace {
[[maybe_unused]] std::shared_ptr<const Modules::UI::IDataProvider> WayData(
    std::shared_ptr<ObstaclePosition> way) {
    return std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{std::move(way)});
}
}  // namespace

void PunchTransition::Init() {
    _subscription = _player.OnPunch.Subscribe([this](PlayerHandler&, const EnemyEventArgs& e) {
        auto fight = std::make_shared<EnemyFightByPlayer>();
        fight->DirectionPlayer = e.PunchDirection;
        fight->TimeDuration = e.TimeDuration;
        fight->IsDeath = e.IsDead;
        fight->TypeFightAss = e.TypeFightAss;
        _from.Stop();
        // The current state need not be `_from`; it may be a fall, for example. When it is
        // `_from`, that state's Stop runs twice.
        if (BaseState* current = _playerState.GetCurrentState()) current->Stop();
        _playerState.SwitchState(_to);
        _to.Start(std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{fight}));
    });
}
