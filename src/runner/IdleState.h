#pragma once
// The character standing on the ground: the first state, current from the machine's set-up.
// So far only its place in the character's state list.
#include "runner/BaseState.h"

class IdleState : public BaseState {
public:
    using BaseState::BaseState;

    std::string_view Name() const override { return "IdleState"; }
    void Start(Data dataProvider) override { (void)dataProvider; }
    void Stop() override {}
    void LogicLateUpdate() override {}
    void LogicUpdate() override {}
    void FinishLogic() override {}

protected:
    void DisposeObject() override {}
};
