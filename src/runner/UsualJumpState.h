#pragma once
// The plain jump over an obstacle (a JumpState).
#include "runner/JumpState.h"

class UsualJumpState : public JumpState {
public:
    using JumpState::JumpState;

    std::string_view Name() const override { return "UsualJumpState"; }
};
