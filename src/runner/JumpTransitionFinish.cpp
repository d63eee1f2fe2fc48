/*
 * Listens for jump ways and, for any kind not filtered out, moves the character from one state to
 * the other with the way as start data. Ways that are null or filtered leave the current state
 * running.
 */
#include "runner/JumpTransitionFinish.h"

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
    // The way is held in a std::any, so only a cast to this exact shared_ptr type gets it back.
    return std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{std::move(way)});
}
}  // namespace

void JumpTransitionFinish::Init() {
    _subscription = _player.OnJumpPosition.Subscribe([this](std::shared_ptr<ObstaclePosition> way) {
        if (!way) return;
        switch (way->TypeObstacle) {
            case TypeObstaclePositiv::Jump:
            case TypeObstaclePositiv::JumpFan:
            case TypeObstaclePositiv::JumpBeams:
            case TypeObstaclePositiv::JumpSlide:
                return;
            default:
                break;
        }
        // This overload of SwitchState only makes the state current, so the stop and the start are
        // done by hand around it.
        _from.Stop();
        _playerState.SwitchState(_to);
        _to.Start(WayData(way));
    });
}
