/*
 * Answers the character's butt-fight event by packing its details into an EnemyFightByPlayer and
 * handing that to the target state. The whole reaction runs inside the event's callback: the
 * source state is stopped, the target is started, and only then is the target made current. Init
 * makes the subscription, so events raised before it go unanswered.
 */
#include "runner/PunchAssTransition.h"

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

void PunchAssTransition::Init() {
    _subscription = _player.OnPunchAss.Subscribe([this](PlayerHandler&, const EnemyEventArgs& e) {
        auto fight = std::make_shared<EnemyFightByPlayer>();
        fight->DirectionPlayer = e.PunchDirection;
        fight->IsDeath = e.IsDead;
        fight->TypeFightAss = e.TypeFightAss;
        fight->IsFinish = e.IsFinish;
        BaseState* current = _playerState.GetCurrentState();
        // Read before SwitchState replaces the current state. It is true for running or standing
        // up and travels as the second data item, after `fight`.
        bool moving = dynamic_cast<PhysicsMovement*>(current) || dynamic_cast<StandUpState*>(current);
        _from.Stop();
        _to.Start(
            std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{fight, moving}));
        _playerState.SwitchState(_to);
    });
}
