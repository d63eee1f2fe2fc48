/*
 * Answers the character's wall event by copying the end position and the damage flag into an
 * InfoWall, the start data of the target state. Init makes the subscription; the callback then
 * does the whole change of state in one go.
 */
#include "runner/PunchWallTransition.h"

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

void PunchWallTransition::Init() {
    _subscription = _player.OnPunchWall.Subscribe([this](PlayerHandler&, const WallEventArgs& e) {
        auto wall = std::make_shared<InfoWall>();
        wall->PositionEnd = e.PositionEnd;
        wall->IsDamage = e.IsDamage;
        _from.Stop();
        // The target starts while the old state is still current, so GetCurrentState does not yet
        // return the target during Start.
        _to.Start(std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{wall}));
        _playerState.SwitchState(_to);
    });
}
