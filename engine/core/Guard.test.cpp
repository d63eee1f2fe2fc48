/*
 * Makes one callback of each listed kind throw and checks that the error is logged once and that
 * later work still happens. Each table entry arranges its fault in act, which either fails on the
 * spot or leaves something for the frames that follow. The test loop then steps three frames and
 * compares three things: the updates of an independent Witness, the value act's neighbouring
 * handlers wrote to others, and the captured log. Every entry runs in a freshly set up engine, so
 * faults don't mix.
 */
#include "engine/core/Guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Event.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Timers.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/UIEvent.h"

using namespace Engine;

namespace {

// Throws from the callback it is told, once; a std::exception or, for "any exception", an int.
struct Thrower : Behaviour {
    // Name of the callback that is to throw; empty matches none.
    std::string in;
    bool plain = false;
    void Fail(const char* callback) {
        if (in != callback) return;
        // Cleared before the throw, so a callback that runs every frame, such as Update, fails in
        // the first of the three frames and leaves one error, not three.
        in.clear();
        // An int is no std::exception, so Guard has no message to read and logs "unknown error".
        if (plain) throw 7;
        throw std::runtime_error("boom");
    }
    void Awake() override { Fail("Awake"); }
    void OnEnable() override { Fail("OnEnable"); }
    void Start() override { Fail("Start"); }
    void FixedUpdate() override { Fail("FixedUpdate"); }
    void Update() override { Fail("Update"); }
    void LateUpdate() override { Fail("LateUpdate"); }
    void OnDisable() override { Fail("OnDisable"); }
    void OnDestroy() override { Fail("OnDestroy"); }
};

// Counts its updates to show that frames go on, and also serves as the healthy neighbour in the
// construction batch.
struct Witness : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

class GuardTest : public Testing::EngineTest {};

Thrower& AddThrower(const char* in, bool plain = false) {
    GameObject* go = GameObject::Create("Faulty");
    // The object stays inactive while the fields are set, so that in already holds its value when
    // activation brings Awake and OnEnable.
    go->SetActive(false);
    auto& t = go->AddComponent<Thrower>();
    t.in = in;
    t.plain = plain;
    go->SetActive(true);
    return t;
}

// One row of the table. The number act returns is compared with others after the frames have run,
// so a row without neighbouring handlers returns 0 and leaves others at 0.
struct Case {
    const char* name;
    const char* logged;  // the start of the error line
    // Arranges the fault; returns how many of the other handlers must have run (the same event or list).
    std::function<int(int& others)> act;
};

TEST_F(GuardTest, EveryKindOfGameCallbackThatThrowsIsLoggedOnceAndTheFrameGoesOn) {
    const Case cases[] = {
        {"Awake", "Awake of Faulty failed: boom", [](int&) { return AddThrower("Awake"), 0; }},
        {"OnEnable", "OnEnable of Faulty failed: boom", [](int&) { return AddThrower("OnEnable"), 0; }},
        {"Start", "Start of Faulty failed: boom", [](int&) { return AddThrower("Start"), 0; }},
        {"FixedUpdate", "FixedUpdate of Faulty failed: boom",
         [](int&) { return AddThrower("FixedUpdate"), 0; }},
        {"Update", "Update of Faulty failed: boom", [](int&) { return AddThrower("Update"), 0; }},
        {"LateUpdate", "LateUpdate of Faulty failed: unknown error",
         [](int&) { return AddThrower("LateUpdate", true), 0; }},
        {"OnDisable", "OnDisable of Faulty failed: boom",
         [](int&) {
             // Activation passes without a fault here, since in names OnDisable; the throw comes
             // from the SetActive(false) that follows.
             auto& th = AddThrower("OnDisable");
             th.GetGameObject().SetActive(false);
             return 0;
         }},
        {"OnDestroy", "OnDestroy of Faulty failed: boom",
         [](int&) {
             Object::Destroy(&AddThrower("OnDestroy").GetGameObject());
             return 0;
         }},
        {"wake-up of a construction batch", "Awake of Built failed: boom",
         [](int& others) {
             // Waking waits for EndConstruction, which leaves time to set in after AddComponent.
             Runtime::BeginConstruction();
             GameObject* go = GameObject::Create("Built");
             go->AddComponent<Thrower>().in = "Awake";
             go->AddComponent<Witness>();
             Runtime::EndConstruction();
             // The Witness was added after the Thrower, so finding it enabled shows that the
             // failed Awake did not cut the batch short.
             others = go->GetComponent<Witness>()->IsActiveAndEnabled() ? 1 : 0;
             return 1;
         }},
        {"frame hook", "Frame hook of timers failed: unknown error",
         [](int& others) {
             // Static because the hooks run after act has returned and still need their own ids to
             // remove themselves.
             static int faulty = 0, next = 0;
             faulty = Runtime::AddHook(FramePhase::Timers, [] {
                 // Removal comes before the throw; otherwise the hook would stay and log an error
                 // in each later frame.
                 Runtime::RemoveHook(faulty);
                 throw 7;
             });
             next = Runtime::AddHook(
                 FramePhase::Timers,
                 [&others] {
                     // The hook holds a reference to a variable of the current loop pass, so it
                     // must be gone before the next case.
                     Runtime::RemoveHook(next);
                     others = 1;
                 },
                 1);
             return 1;
         }},
        {"event handler", "An event handler failed: boom",
         [](int& others) {
             static Event<int> e;
             static Subscriptions subs;
             subs.Clear();
             subs += e.Subscribe([](int) { throw std::runtime_error("boom"); });
             // Invoke passes 1, so others becomes the 1 that act returns.
             subs += e.Subscribe([&others](int v) { others = v; });
             e.Invoke(1);
             // The tokens are static and would otherwise keep a handler that refers to others
             // beyond this case.
             subs.Clear();
             return 1;
         }},
        {"main-thread action", "A main-thread action failed: unknown error",
         [](int& others) {
             MainThreadQueue::Post([] { throw 7; });
             // Queued behind the throwing action; others is read after the frames, once the queue
             // has had its turn.
             MainThreadQueue::Post([&others] { others = 1; });
             return 1;
         }},
        {"timer", "Timer of 'late' failed: boom",
         [](int& others) {
             // The name in braces is what the log line shows as 'late'.
             Timers::After(0.0f, [] { throw std::runtime_error("boom"); }, {"late"});
             Timers::After(0.0f, [&others] { others = 1; });
             return 1;
         }},
        {"UI listener", "A UI listener of Button failed: boom",
         [](int& others) {
             GameObject* go = GameObject::Create("Button");
             UIEvent<> clicked;
             clicked.AddListener(*go, [] { throw std::runtime_error("boom"); });
             clicked.AddListener(*go, [&others] { others = 1; });
             clicked.Invoke();
             return 1;
         }},
        {"animation event receiver", "Animation event receiver of Rig (Step) failed: boom",
         [](int& others) {
             GameObject* go = GameObject::Create("Rig");
             auto& receiver = go->AddComponent<AnimationEventReceiver>();
             receiver.Register("Step", [] { throw std::runtime_error("boom"); });
             // Receive has to give true even though the registered handler threw.
             others = receiver.Receive(AnimationEvent{"Step"}) ? 1 : 0;
             return 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp and will run TearDown after the body, so
        // tearing down first keeps the pairs balanced.
        TearDown();
        SetUp();
        // Capture starts before act because some faults, such as Awake, are logged inside it.
        Testing::LogCapture log;
        auto& witness = GameObject::Create("Witness")->AddComponent<Witness>();
        int others = 0;
        int wanted = c.act(others);
        StepFrames(3, 0.02f);
        EXPECT_EQ(witness.updates, 3) << "the frame went on";
        EXPECT_EQ(others, wanted) << "the other handlers ran";
        ASSERT_EQ(log.CountAtLeast(LogLevel::Error), 1);
        for (auto& line : log.Lines()) {
            if (line.level != LogLevel::Error) continue;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(line.text.rfind(c.logged, 0), 0u) << line.text;
        }
    }
}

}  // namespace
