#pragma once
// The character running on the road under the player's steering.
// So far only its place in the character's state list.
#include "runner/BaseState.h"

class PhysicsMovement : public BaseState {
public:
    using BaseState::BaseState;

    std::string_view Name() const override { return "PhysicsMovement"; }
    void Start(Data dataProvider) override { (void)dataProvider; }
    void Stop() override {}
    void LogicLateUpdate() override {}
    void LogicUpdate() override {}
    void FinishLogic() override {}

protected:
    void DisposeObject() override {}
};
