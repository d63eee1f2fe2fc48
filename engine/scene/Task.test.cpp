/*
 * Drives coroutine tasks on a stepped frame loop and reads their state between steps. It covers
 * chained awaits, errors passing to the awaiter, completion from outside, and cancellation by
 * token, object destruction, shutdown or the end of the owning behaviour. Small coroutines suspend
 * in a wait, the test steps past it or ends it, then checks whether the task finished, failed or
 * was cancelled.
 */
#include "engine/scene/Task.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
class TaskTest : public Testing::EngineTest {};

Task<int> Twice(int v, CancellationToken ct) {
    co_await Delay(0.25f, ct);
    co_return v * 2;
}
// The second wait starts only after the first has finished, so the total is about 0.5 s, and the
// token reaches both waits.
Task<int> Sum(CancellationToken ct) {
    int a = co_await Twice(1, ct);
    int b = co_await Twice(2, ct);
    co_return a + b;
}
}  // namespace

TEST_F(TaskTest, AwaitsChainAndReturnsResult) {
    auto t = Sum({});
    EXPECT_FALSE(t.IsCompleted());
    // 0.3 s passes the first 0.25 s wait but leaves the second pending. The next 0.3 s ends that
    // one too, giving 2 + 4 = 6.
    StepSeconds(0.3f);
    EXPECT_FALSE(t.IsCompleted());
    StepSeconds(0.3f);
    ASSERT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(t.Result(), 6);
}

TEST_F(TaskTest, CancelledWhenTokenObjectDestroyed) {
    auto* go = GameObject::Create("owner");
    auto t = Sum(CancellationToken::OnDestroy(go));
    StepFrames(2);
    // The cancellation is thrown in the Delay inside Twice and passes uncaught through the await
    // in Sum, so the outer task ends cancelled as well.
    Object::Destroy(go);
    StepFrames(2);
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_THROW(t.Result(), TaskCanceledException);
}

TEST_F(TaskTest, CatchingCancellationLetsTaskFinish) {
    CancellationSource source;
    std::string outcome;
    // Token and string are parameters, not captures: captures live in the temporary lambda object,
    // which is gone before the coroutine resumes.
    auto t = [](CancellationToken ct, std::string& out) -> Task<> {
        try {
            co_await Delay(10.0f, ct);
            out = "waited";
        } catch (const TaskCanceledException&) {
            out = "cancelled";
        }
    }(source.Token(), outcome);
    StepFrames(3);
    source.Cancel();
    StepFrame();
    EXPECT_EQ(outcome, "cancelled");
    // The exception was caught inside the task, so it counts as a normal finish.
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST_F(TaskTest, FireAndForgetRunsToEndAndErrorsPropagate) {
    int steps = 0;
    // The returned task is dropped at once. Its frame survives because Release destroys only
    // finished tasks; the final suspend frees it later.
    [](int& s) -> Task<> {
        co_await Yield();
        ++s;
        co_await DelayFrame(2);
        ++s;
    }(steps);
    StepFrames(5);
    EXPECT_EQ(steps, 2);

    auto failing = []() -> Task<int> {
        co_await Yield();
        throw std::runtime_error("boom");
    }();
    // Awaiting the failed task rethrows its error here, where the handler turns the message into
    // this task's result.
    auto outer = [](const Task<int>& inner) -> Task<std::string> {
        try {
            co_await inner;
        } catch (const std::runtime_error& e) {
            co_return std::string(e.what());
        }
        co_return std::string("none");
    }(failing);
    StepFrames(2);
    EXPECT_EQ(outer.Result(), "boom");
}

TEST_F(TaskTest, CompletionSourceCompletesOnNextFrameAndShutdownCancels) {
    TaskCompletionSource<int> tcs;
    auto t = [](const Task<int>& inner) -> Task<int> { co_return 1 + co_await inner; }(tcs.GetTask());
    tcs.TrySetResult(41);
    // TrySetResult only sets a flag; the source's own task notices it in its WaitUntil on the next
    // frame, and then 1 + 41 gives 42.
    EXPECT_FALSE(t.IsCompleted());
    StepFrame();
    EXPECT_EQ(t.Result(), 42);

    auto pending = []() -> Task<> { co_await Delay(1000.0f); }();
    Runtime::Shutdown();
    EXPECT_TRUE(pending.IsCanceled());
}

namespace {
// A behaviour whose member tasks write its fields after each wait: resuming one
// on a destroyed behaviour writes freed memory.
struct Worker : Behaviour {
    int resumed = 0;
    bool sawCancel = false;
    Task<> pending;
    Task<> Wait(float seconds) {
        try {
            co_await Delay(seconds);
            ++resumed;
        } catch (const TaskCanceledException&) {
            sawCancel = true;  // runs while the behaviour still exists
            // Rethrown so that the task ends as cancelled; swallowing it would make it a
            // successful finish.
            throw;
        }
    }
    Task<> AwaitOther(Task<> other) {
        co_await other;
        ++resumed;
    }
    // A routine awaits by polling IsCompleted on a copy of the task, unlike AwaitOther, which is
    // resumed by the awaited task as its continuation.
    Routine AwaitMember() {
        co_await pending;
        ++resumed;
    }
};
Task<> Later(float seconds) {
    co_await Delay(seconds);
}
}  // namespace

TEST_F(TaskTest, AMemberTaskEndsWithItsBehaviourInsteadOfResumingOnIt) {
    struct Row {
        const char* name;
        std::function<void(GameObject&)> end;
        bool destroyed;
    };
    const Row rows[] = {
        {"destroyed", [](GameObject& go) { Object::Destroy(&go); }, true},
        {"destroyed at once", [](GameObject& go) { Object::DestroyImmediate(&go); }, true},
        {"deactivated", [](GameObject& go) { go.SetActive(false); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* go = GameObject::Create("worker");
        Worker& w = go->AddComponent<Worker>();
        Ref<Worker> alive(&w);
        Task<> own = w.Wait(0.5f);
        // Later is a free function with a float parameter, so it joins no behaviour's scope and
        // must finish even though its awaiter is cancelled.
        Task<> slow = Later(1.0f);
        Task<> awaiting = w.AwaitOther(slow);
        StepFrame();
        row.end(*go);
        // Long enough for both the 0.5 s and the 1 s wait, so a task wrongly resumed on the worker
        // would show up in `resumed`.
        StepSeconds(1.5f);
        EXPECT_TRUE(own.IsCanceled());
        EXPECT_TRUE(awaiting.IsCanceled());
        EXPECT_TRUE(slow.IsCompletedSuccessfully()) << "the awaited task goes on alone";
        EXPECT_EQ(bool(alive), !row.destroyed);
        if (alive) {
            EXPECT_EQ(alive->resumed, 0);
            EXPECT_TRUE(alive->sawCancel);
            Object::DestroyImmediate(go);
        }
    }
}

TEST_F(TaskTest, ARoutineAwaitingAMemberTaskThatIsReplacedKeepsTheAwaitedTaskAlive) {
    Worker& w = GameObject::Create("worker")->AddComponent<Worker>();
    w.pending = Later(0.1f);
    // The routine must reach its await before the field is replaced; an empty task counts as
    // completed and would not be waited for.
    w.StartCoroutine(w.AwaitMember());
    w.pending = Task<>();  // the routine's await now holds the only handle
    StepSeconds(0.5f);
    EXPECT_EQ(w.resumed, 1);
}
