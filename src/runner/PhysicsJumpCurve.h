#pragma once
// A curve jump over the landing points of a jump way.
// So far only its place in the character's state list.
#include "runner/BaseState.h"

class PhysicsJumpCurve : public BaseState {
public:
    using BaseState::BaseState;

    std::string_view Name() const override { return "PhysicsJumpCurve"; }
    void Start(Data dataProvider) override { (void)dataProvider; }
    void Stop() override {}
    void LogicLateUpdate() override {}
    void LogicUpdate() override {}
    void FinishLogic() override {}

protected:
    void DisposeObject() override {}
};
