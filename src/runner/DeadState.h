#pragma once
// The dead character; the level is lost a while after it died.
// So far only its place in the character's state list.
#include "runner/BaseState.h"

class DeadState : public BaseState {
public:
    using BaseState::BaseState;

    std::string_view Name() const override { return "DeadState"; }
    void Start(Data dataProvider) override { (void)dataProvider; }
    void Stop() override {}
    void LogicLateUpdate() override {}
    void LogicUpdate() override {}
    void FinishLogic() override {}

protected:
    void DisposeObject() override {}
};
