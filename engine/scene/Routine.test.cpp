/*
 * Checks coroutine progress against frames stepped by hand: a routine started on a Host counts or
 * logs what it reaches, and the test compares that with what the frame order allows. Outer
 * awaiting Inner covers how a nested wait starts, ends and is stopped. The routines hold
 * references to locals of the test body, so those must outlive the last resume.
 */
#include "engine/scene/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
struct Host : Behaviour {};

// Ticks before it waits, so the last tick comes one frame before finished is set.
Routine Counter(int& ticks, bool& finished, int steps) {
    for (int i = 0; i < steps; ++i) {
        ++ticks;
        co_await NextFrame();
    }
    finished = true;
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await WaitForSeconds(0.5f);
    log.push_back("inner end");
}
Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer end");
}

class RoutineTest : public Testing::EngineTest {};
}  // namespace

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    auto& h = GameObject::Create("h")->AddComponent<Host>();
    int ticks = 0;
    bool done = false;
    auto handle = h.StartCoroutine(Counter(ticks, done, 3));
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(handle.IsRunning());
    // The start made tick 1; two frames make ticks 2 and 3, and the third ends the last wait and
    // leaves the loop.
    StepFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(done);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopsWhenObjectDeactivatedOrDestroyedButNotWhenBehaviourDisabled) {
    struct Case {
        const char* name;
        void (*act)(Host&);
        bool keepsRunning;
    };
    const Case cases[] = {
        {"deactivate", [](Host& h) { h.GetGameObject().SetActive(false); }, false},
        {"destroy", [](Host& h) { Object::Destroy(&h.GetGameObject()); }, false},
        {"disable behaviour", [](Host& h) { h.SetEnabled(false); }, true},
    };
    for (const auto& c : cases) {
        auto& h = GameObject::Create(c.name)->AddComponent<Host>();
        int ticks = 0;
        bool done = false;
        // 100 steps outlast the six frames of a case, so a routine that no longer runs was stopped
        // and did not end by itself.
        auto handle = h.StartCoroutine(Counter(ticks, done, 100));
        StepFrames(2);
        c.act(h);
        StepFrame();  // a destroyed object goes at the end of this frame
        int before = ticks;
        StepFrames(3);
        EXPECT_EQ(handle.IsRunning(), c.keepsRunning) << c.name;
        EXPECT_EQ(ticks > before, c.keepsRunning) << c.name;
    }
}

TEST_F(RoutineTest, NestedRoutineAndSecondsWait) {
    auto& h = GameObject::Create("h")->AddComponent<Host>();
    std::vector<std::string> log;
    h.StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    StepSeconds(0.4f);
    EXPECT_EQ(log.size(), 2u);
    // 0.4 s fell short of the 0.5 s wait, 0.6 s passes it. The parent goes on in the same pass in
    // which its child ends, so both end lines appear together.
    StepSeconds(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StoppingParentStopsNestedChild) {
    auto& h = GameObject::Create("h")->AddComponent<Host>();
    std::vector<std::string> log;
    auto handle = h.StartCoroutine(Outer(log));
    handle.Stop();
    StepSeconds(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
}

TEST_F(RoutineTest, WaitUntilFixedStepAndRealtime) {
    auto& h = GameObject::Create("h")->AddComponent<Host>();
    bool flag = false;
    std::vector<std::string> log;
    // The lambda captures nothing because its closure is a temporary, gone after this statement;
    // parameters are kept in the coroutine frame.
    h.StartCoroutine([](bool& f, std::vector<std::string>& l) -> Routine {
        auto untilFlag = WaitUntil([&f] { return f; });
        co_await std::move(untilFlag);
        l.push_back("until");
        co_await WaitForFixedUpdate();
        l.push_back(Time::InFixedTimeStep() ? "fixed" : "not fixed");
        co_await WaitForSecondsRealtime(1.0f);
        l.push_back("real");
    }(flag, log));
    StepFrames(5);
    EXPECT_TRUE(log.empty());
    flag = true;
    StepFrame(0.02f);
    // The fixed steps of the first frame ran before the predicate was polled, so the fixed wait
    // begun there ends in this frame.
    StepFrame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"until", "fixed"}));
    Time::SetTimeScale(0.0f);
    // Game time stands still at scale 0, so only unscaled time can end this wait.
    StepSeconds(1.05f);
    EXPECT_EQ(log.back(), "real");
    Time::SetTimeScale(1.0f);
}

TEST_F(RoutineTest, RoutineAwaitsTask) {
    auto& h = GameObject::Create("h")->AddComponent<Host>();
    int result = 0;
    auto work = []() -> Task<int> {
        co_await Delay(0.1f);
        co_return 7;
    };
    h.StartCoroutine([](int& out, auto make) -> Routine { out = co_await make(); }(result, work));
    StepSeconds(0.2f);
    EXPECT_EQ(result, 7);
}
