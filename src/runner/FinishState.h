#pragma once
// The win dance after the finish line (state 13): Enemy_SexyDance, the
// character turning to face the camera (world back) and standing still until
// the scene is reloaded.
#include "runner/BaseState.h"

class FinishState : public BaseState {
public:
    static constexpr float TURN_SPEED = 5.0f;

    using BaseState::BaseState;

    std::string_view Name() const override { return "FinishState"; }
    void Start(Data dataProvider) override;
    void Stop() override {}
    void LogicLateUpdate() override {}
    void LogicUpdate() override;
    void FinishLogic() override {}

protected:
    void DisposeObject() override {}
};
