#pragma once
// The jump into a hole (a JumpState).
#include "runner/JumpState.h"

class HoleJumpState : public JumpState {
public:
    using JumpState::JumpState;

    std::string_view Name() const override { return "HoleJumpState"; }
};
