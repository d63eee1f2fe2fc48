#pragma once
// The character balancing along a beam.
// So far only its place in the character's state list.
#include "runner/BaseState.h"

class BeamMovement : public BaseState {
public:
    using BaseState::BaseState;

    std::string_view Name() const override { return "BeamMovement"; }
    void Start(Data dataProvider) override { (void)dataProvider; }
    void Stop() override {}
    void LogicLateUpdate() override {}
    void LogicUpdate() override {}
    void FinishLogic() override {}

protected:
    void DisposeObject() override {}
};
