#pragma once
// A straight jump: a start action when it takes off and an end action when it lands.
// So far only its place in the character's state list and its actions.
#include <functional>

#include "runner/BaseState.h"

class JumpState : public BaseState {
public:
    JumpState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, std::function<void()> startAction,
              std::function<void()> endAction)
        : BaseState(player, stateSwitcher),
          _startAction(std::move(startAction)),
          _endAction(std::move(endAction)) {}

    std::string_view Name() const override { return "JumpState"; }
    void Start(Data dataProvider) override { (void)dataProvider; }
    void Stop() override {}
    void LogicLateUpdate() override {}
    void LogicUpdate() override {}
    void FinishLogic() override {}

protected:
    void DisposeObject() override {}

    std::function<void()> _startAction;
    std::function<void()> _endAction;
};
