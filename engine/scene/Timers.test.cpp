/*
 * Drives timers through stepped frames and checks how many calls each kind makes and what ends it:
 * its own condition, a stop by name, the unload of its scene or the loss of its owner. The tests
 * register callbacks that count, step the fixture's clock and compare the counts.
 */
#include "engine/scene/Timers.h"

#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
class TimersTest : public Testing::EngineTest {};
}  // namespace

TEST_F(TimersTest, OneShotPeriodicAndUpdaters) {
    int once = 0, periodic = 0, frames = 0, fixed = 0;
    Timers::After(0.5f, [&] { ++once; }, {"once"});
    // The empty braces are stopWhen, so this timer has no end of its own and still runs at the
    // last check.
    Timers::Every(0.25f, [&] { ++periodic; }, {}, {"tick"});
    Timers::EveryFrame([&] { return ++frames == 3; });
    Timers::EveryFixedStep([&] { return ++fixed == 4; });
    // One second holds four intervals of 0.25 s, hence 4 periodic calls; the frame updater returns
    // true on its third call and gets no fourth.
    StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(periodic, 4);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(fixed, 4);
    EXPECT_FALSE(Timers::IsRunning("once"));
    EXPECT_TRUE(Timers::IsRunning("tick"));
}

TEST_F(TimersTest, StopByNameStopsAllOfThatName) {
    int fired = 0;
    Timers::After(0.1f, [&] { ++fired; }, {"DamageJolvek"});
    Timers::After(0.2f, [&] { ++fired; }, {"DamageJolvek"});
    Timers::After(0.2f, [&] { fired += 10; }, {"other"});
    EXPECT_EQ(Timers::Stop("DamageJolvek"), 2);
    EXPECT_EQ(Timers::Stop("nothing"), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(fired, 10);
}

TEST_F(TimersTest, TimersOfUnloadedAdditiveSceneDieWhileActiveScenesLiveOn) {
    SceneManager::Register(1, "Main", [](Scene&) {});
    SceneManager::Register(2, "Extra", [](Scene&) {});
    SceneManager::LoadScene(1);
    StepFrame();
    auto op = SceneManager::LoadSceneAsync(2, LoadSceneMode::Additive);
    StepFrames(2);
    ASSERT_TRUE(op->IsDone());
    Scene* extra = SceneManager::GetSceneByName("Extra");
    int mainTicks = 0, extraTicks = 0;
    Timers::EveryFrame([&] {
        ++mainTicks;
        return false;
    });
    Timers::EveryFrame(
        [&] {
            ++extraTicks;
            return false;
        },
        {"extra", false, extra});
    StepFrames(2);
    SceneManager::UnloadSceneAsync(extra);
    StepFrames(3);
    // Two frames before the unload and three after it: 2 + 3 = 5.
    EXPECT_EQ(mainTicks, 5);
    // The unload is asynchronous, so up to two calls may follow the two made before it; after that
    // the count has to stand still.
    EXPECT_LE(extraTicks, 4);
    int extraAtUnload = extraTicks;
    StepFrames(3);
    EXPECT_EQ(extraTicks, extraAtUnload);
    EXPECT_FALSE(Timers::IsRunning("extra"));
}

namespace {
struct Counter : Behaviour {
    int calls = 0;
};
}  // namespace

TEST_F(TimersTest, TimersAndUpdatersBoundToAnOwnerEndWithIt) {
    GameObject* go = GameObject::Create("owner");
    Counter* c = &go->AddComponent<Counter>();
    // Each callback writes the owner: a call after it is gone would write freed memory.
    Timers::After(0.5f, [c] { ++c->calls; }, {.name = "once", .owner = c});
    Timers::Every(0.1f, [c] { ++c->calls; }, {}, {.name = "tick", .owner = c});
    // The comma expression counts and then yields false, so the updater does not end by its own
    // result.
    Timers::EveryFrame([c] { return ++c->calls, false; }, {.name = "frame", .owner = go});
    Timers::EveryFixedStep([c] { return ++c->calls, false; }, {.name = "fixed", .owner = c});
    StepFrame();
    EXPECT_GT(c->calls, 0);
    Object::Destroy(go);
    StepSeconds(1.0f);
    EXPECT_EQ(Timers::Count(), 0);
}
