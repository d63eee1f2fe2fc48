#pragma once
// The character after the finish line.
// So far only its place in the character's state list.
#include "runner/BaseState.h"

class FinishState : public BaseState {
public:
    using BaseState::BaseState;

    std::string_view Name() const override { return "FinishState"; }
    void Start(Data dataProvider) override { (void)dataProvider; }
    void Stop() override {}
    void LogicLateUpdate() override {}
    void LogicUpdate() override {}
    void FinishLogic() override {}

protected:
    void DisposeObject() override {}
};
