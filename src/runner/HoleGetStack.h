#pragma once
// The jump into a hole that gets the character stuck (a JumpState).
#include "runner/JumpState.h"

class HoleGetStack : public JumpState {
public:
    using JumpState::JumpState;

    std::string_view Name() const override { return "HoleGetStack"; }
};
