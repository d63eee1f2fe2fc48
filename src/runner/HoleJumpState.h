#pragma once
// The jump over a hole (state 6): the destination is the character's x
// mirrored about the destination marker's x, kept within ±PlayerSettings.ClampX
// of the game manager's settings; otherwise a JumpState.
#include "runner/JumpState.h"

class HoleJumpState : public JumpState {
public:
    using JumpState::JumpState;

    std::string_view Name() const override { return "HoleJumpState"; }
    void Start(Data dataProvider) override;
    bool IsBiasDestination() const override { return false; }
};
