#pragma once
// The win sequence of a result panel: a usual-win step list and a boss-reward
// step list, each run in order when started.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

class BaseWinSequence : public Engine::Behaviour {
public:
    using Step = std::function<void()>;
    std::vector<Step> _usualSteps;
    std::vector<Step> _bossRewardSteps;

    void ToInitUsual() { Run(_usualSteps); }
    void ToCompleteRewardBoss() { Run(_bossRewardSteps); }

private:
    static void Run(const std::vector<Step>& steps) {
        for (const auto& step : steps)
            if (step) step();
    }
};
