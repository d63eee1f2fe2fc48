#pragma once
// The plain jump (state 5): a JumpState without changes. The run state sends
// every plain jump to JumpState, so it is built but never entered.
#include "runner/JumpState.h"

class UsualJumpState : public JumpState {
public:
    using JumpState::JumpState;

    std::string_view Name() const override { return "UsualJumpState"; }
};
