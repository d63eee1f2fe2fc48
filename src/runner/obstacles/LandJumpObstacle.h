#pragma once
// A ledge to jump over: a light character (weight up to _breakingMin) jumps to
// the target (view Usual); a heavier one does not jump and the ledge is solid
// (running into it kills).
#include "runner/obstacles/JumpingObstacle.h"

class LandJumpObstacle : public JumpingObstacle {
public:
    void Jump(JumpFunc jumpFunc, int weight) override;
};
