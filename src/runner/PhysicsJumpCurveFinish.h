#pragma once
// The curve jump onto the finish.
// So far only its place in the character's state list.
#include "runner/BaseState.h"

class PhysicsJumpCurveFinish : public BaseState {
public:
    using BaseState::BaseState;

    std::string_view Name() const override { return "PhysicsJumpCurveFinish"; }
    void Start(Data dataProvider) override { (void)dataProvider; }
    void Stop() override {}
    void LogicLateUpdate() override {}
    void LogicUpdate() override {}
    void FinishLogic() override {}

protected:
    void DisposeObject() override {}
};
