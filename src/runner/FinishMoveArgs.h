#pragma once
// PlayerHandler.OnAlternativeFinish: the finish slow-down was entered.
class FinishMoveArgs {
public:
    float PercentSlow = 0.0f;
};
