/*
 * Plays tweens and sequences over simulated frames and checks the values they write, the callbacks
 * they fire and whether they still count as active. A test builds tweens on the fixture's object
 * or on local variables, advances time with StepFrame or StepFrames, then reads the result back;
 * Kill and Complete act at once, between frames. The running tweens sit behind static calls and so
 * outlive a test body, which is why the fixture clears them on both sides of each test.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/MeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
// Step length in seconds. Expected values follow from counting frames: five steps are 0.5 s, half
// of a one-second tween.
constexpr float FRAME = 0.1f;

class TweensTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tweens::Clear();
        // The sink captures `this`, so TearDown has to remove it before the fixture goes away.
        // Only warnings and worse are kept, which lets a test assert that `problems` is empty.
        _sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) problems.emplace_back(text);
        });
        go = GameObject::Create("Box");
    }
    void TearDown() override {
        Log::RemoveSink(_sink);
        // Callbacks capture locals of the finished test body by reference, so a tween still
        // running here, such as an endless loop, must not see another frame.
        Tweens::Clear();
        EngineTest::TearDown();
    }
    float X() const { return go->GetTransform().Position().x; }

    GameObject* go = nullptr;
    std::vector<std::string> problems;

private:
    int _sink = 0;
};

// A component standing in for an interface widget with a fill and a colour.
class FakeImage : public Component, public IFillTweenTarget, public IColorTweenTarget {
public:
    float TweenFillAmount() const override { return fill; }
    void SetTweenFillAmount(float v) override { fill = v; }
    Engine::Color TweenColor() const override { return color; }
    void SetTweenColor(const Engine::Color& c) override { color = c; }
    float fill = 0.0f;
    Engine::Color color = Engine::Color::White();
};
}  // namespace

// Fifteen frames are stepped but only ten fit in the one-second duration, so ten updates and one
// completion show that nothing fires after the end.
TEST_F(TweensTest, MovesAlongItsEaseAndCompletesOnce) {
    int completed = 0, updates = 0;
    Tweens::MoveX(go->GetTransform(), 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completed; });
    StepFrames(5, FRAME);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    StepFrames(10, FRAME);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updates, 10);
    EXPECT_FALSE(Tweens::IsTweening(&go->GetTransform()));
}

// Four frames of a linear 0 to 10 move reach 4. A plain kill leaves x there, while a completing
// kill writes 10 and fires OnComplete; OnKill fires once either way.
TEST_F(TweensTest, KilledWithoutCompletingStaysWhereItIsAndWithCompletingJumpsToTheEnd) {
    for (bool complete : {false, true}) {
        go->GetTransform().SetPosition(Vector3::Zero());
        int completed = 0, killed = 0;
        Tween t = Tweens::MoveX(go->GetTransform(), 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completed; })
                      .OnKill([&] { ++killed; });
        StepFrames(4, FRAME);
        t.Kill(complete);
        StepFrames(10, FRAME);
        EXPECT_FALSE(t.IsActive());
        EXPECT_NEAR(X(), complete ? 10.0f : 4.0f, 1e-4f) << complete;
        EXPECT_EQ(completed, complete ? 1 : 0);
        EXPECT_EQ(killed, 1);
        t.Kill(true);  // a dead handle is harmless
        EXPECT_EQ(completed, complete ? 1 : 0);
    }
}

// The return values count the tweens reached: two are bound to the box's transform, and one
// carries each id. The value tween has no target, so its id is what singles it out.
TEST_F(TweensTest, KillByTargetAndByIdReachOnlyTheirTweens) {
    auto* other = GameObject::Create("Other");
    Tweens::MoveX(go->GetTransform(), 10.0f, 1.0f);
    Tweens::Scale(go->GetTransform(), 2.0f, 1.0f);
    Tweens::MoveX(other->GetTransform(), 10.0f, 1.0f).SetId("other");
    float value = 0.0f;
    Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f).SetId("value");
    EXPECT_EQ(Tweens::Kill(&go->GetTransform()), 2);
    EXPECT_EQ(Tweens::CompleteById("value"), 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // Two killed and one completed out of four leaves the one on the other object.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillById("other", true), 1);
    EXPECT_FLOAT_EQ(other->GetTransform().Position().x, 10.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, TweenOnADestroyedTargetEndsQuietly) {
    int calls = 0;
    Tween t = Tweens::MoveX(go->GetTransform(), 10.0f, 1.0f)
                  .OnUpdate([&] { ++calls; })
                  .OnComplete([&] { ++calls; })
                  .OnKill([&] { ++calls; });
    auto* image = &go->AddComponent<FakeImage>();
    Tween fill = Tweens::FillAmount(*image, 1.0f, 1.0f);
    StepFrame(FRAME);
    // Taken after one played frame, because OnUpdate may already have counted; from here on the
    // number must not change, not even through Kill(true) or Complete on the dead handle.
    int before = calls;
    Object::Destroy(go);
    EXPECT_FALSE(t.IsActive());  // marked for destruction: already over
    StepFrames(20, FRAME);
    EXPECT_EQ(calls, before);
    t.Kill(true);
    t.Complete();
    EXPECT_EQ(Tweens::Kill(image, true), 0);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_TRUE(problems.empty());
}

TEST_F(TweensTest, ATargetlessTweenEndsWithItsScene) {
    SceneManager::Register(1, "A", [](Scene&) {});
    SceneManager::Register(2, "B", [](Scene&) {});
    SceneManager::LoadScene(1);
    // The load takes a frame to happen, and the tween binds to the scene active when it is made,
    // so scene A has to be in place first.
    StepFrame();
    int ticks = 0;
    // Ten seconds is far longer than the five frames played below, so only the scene change can
    // end this tween.
    Tween t = Tweens::To([] { return 0.0f; }, [&](const float&) { ++ticks; }, 1.0f, 10.0f);
    StepFrames(2, FRAME);
    SceneManager::LoadScene(2);
    StepFrames(3, FRAME);
    EXPECT_FALSE(t.IsActive());
    // Two frames play before the second load is requested, and one more is allowed for the frame
    // in which the scenes change over.
    EXPECT_LE(ticks, 3);
}

TEST_F(TweensTest, DelayLoopsAndTimeScale) {
    struct Case {
        LoopType type;
        int loops;
        float at;  // seconds after the delay
        float expected;
    };
    // One loop moves x by 10 in one second. Incremental at 2.5 s has finished two loops, so it
    // runs from 20 to 30 and stands at 25. Times past the last loop check the resting value: 0 for
    // two yoyo loops, 30 for three incremental ones.
    const Case cases[] = {
        {LoopType::Restart, 3, 2.5f, 5.0f},       // half-way through the third loop
        {LoopType::Yoyo, 3, 1.5f, 5.0f},          // half-way back
        {LoopType::Yoyo, 2, 5.0f, 0.0f},          // there and back
        {LoopType::Incremental, 3, 2.5f, 25.0f},  // third loop continues from 20
        {LoopType::Incremental, 3, 9.0f, 30.0f},
    };
    for (const auto& c : cases) {
        // The first case stops at 2.5 s of a 3 s tween. Without this it would go on writing x
        // alongside the next case's tween, and count into a `steps` that no longer exists.
        Tweens::Clear();
        go->GetTransform().SetPosition(Vector3::Zero());
        int steps = 0;
        Tweens::MoveX(go->GetTransform(), 10.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetDelay(0.5f)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; });
        StepFrames(4, FRAME);
        EXPECT_FLOAT_EQ(X(), 0.0f) << "still waiting";
        // One frame uses up the rest of the 0.5 s delay, and the others play `at` seconds. Adding
        // 0.5 before the cast rounds to the nearest frame, since a quotient such as 24.999 would
        // otherwise be cut to 24.
        StepFrames(1 + int(c.at / FRAME + 0.5f), FRAME);
        EXPECT_NEAR(X(), c.expected, 1e-3f) << int(c.type) << " " << c.at;
    }

    Tweens::Clear();
    go->GetTransform().SetPosition(Vector3::Zero());
    float unscaled = 0.0f;
    Tweens::MoveX(go->GetTransform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    // With the scale at zero the scaled tween gets no time at all, while the unscaled one still
    // advances 0.1 s per frame.
    Time::SetTimeScale(0.0f);
    StepFrames(5, FRAME);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    Time::SetTimeScale(1.0f);
}

TEST_F(TweensTest, SequencePlaysItsItemsInOrderAndCompletesAsOne) {
    std::vector<std::string> log;
    auto* image = &go->AddComponent<FakeImage>();
    Sequence s = Tweens::NewSequence();
    // Timeline in seconds: move 0 to 1 with the fill joined at 0 to 0.5, callback at 1, pause
    // until 1.5, fade until 2. Join does not lengthen the sequence, hence the total of 2.
    s.Append(Tweens::MoveX(go->GetTransform(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
         log.push_back("moved");
     }))
        .Join(Tweens::FillAmount(*image, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("callback"); })
        .AppendInterval(0.5f)
        .Append(Tweens::Fade(*image, 0.0f, 0.5f).SetEase(Ease::Linear));
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    // The item tweens were created as tweens of their own; once in the sequence they no longer
    // count separately.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    StepFrames(3, FRAME);
    EXPECT_NEAR(X(), 3.0f, 1e-4f);
    // 0.3 s into a 0.5 s fill gives 0.6.
    EXPECT_NEAR(image->fill, 0.6f, 1e-4f);
    StepFrames(3, FRAME);
    EXPECT_FLOAT_EQ(image->fill, 1.0f);
    StepFrames(11, FRAME);
    EXPECT_NEAR(image->color.a, 0.6f, 1e-3f);  // 0.2 s into the 0.5 s fade
    StepFrames(10, FRAME);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "callback", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweensTest, CompletingASequenceFinishesEveryItem) {
    auto* image = &go->AddComponent<FakeImage>();
    int called = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(go->GetTransform(), 4.0f, 1.0f))
        .AppendCallback([&] { ++called; })
        .Append(Tweens::FillAmount(*image, 1.0f, 1.0f));
    StepFrame(FRAME);
    // Only 0.1 s has played, so the callback and the fill have not been reached yet; completing
    // must still run the one and bring the other to its end.
    s.Complete();
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_FLOAT_EQ(image->fill, 1.0f);
    EXPECT_EQ(called, 1);
}

TEST_F(TweensTest, MaterialShortcutsChangeOnlyTheRenderersOwnMaterial) {
    auto shared = std::make_shared<Material>("Skin");
    shared->SetColor(Color::White());
    shared->SetFloat("_Speed", 1.0f);
    auto& a = go->AddComponent<MeshRenderer>();
    auto& b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    Tweens::MaterialColor(a, Color::Red(), 1.0f);
    Tweens::MaterialFloat(a, "_Speed", 3.0f, 1.0f).SetEase(Ease::Linear);
    StepFrames(5, FRAME);
    // Half of the way from 1 to 3. Material() gives the renderer's own instance, whereas
    // SharedMaterial() still gives the one both renderers were set up with.
    EXPECT_NEAR(a.Material()->GetFloat("_Speed"), 2.0f, 1e-4f);
    StepFrames(6, FRAME);
    EXPECT_EQ(a.Material()->Color(), Color::Red());
    EXPECT_EQ(b.SharedMaterial()->Color(), Color::White());
    EXPECT_EQ(shared->Color(), Color::White());
}

TEST_F(TweensTest, TransformShortcutsReachTheirEnds) {
    Transform& t = go->GetTransform();
    auto* child = GameObject::CreateChild("Child", t);
    t.SetPosition({1.0f, 0.0f, 0.0f});
    Transform& c = child->GetTransform();
    Tweens::LocalMove(c, {0.0f, 2.0f, 0.0f}, 0.5f);
    // This ease overshoots its end on the way, yet must finish exactly on the target rotation.
    Tweens::LocalRotate(c, {0.0f, 90.0f, 0.0f}, 0.5f).SetEase(Ease::InOutBack);
    Tweens::Scale(c, 3.0f, 0.5f);
    Tweens::MoveZ(t, 5.0f, 0.5f);
    Tweens::Rotate(t, {0.0f, 0.0f, 45.0f}, 0.5f);
    // Six frames cover 0.6 s, one more than the tweens need. The child is checked in local space
    // because its parent moves and turns at the same time.
    StepFrames(6, FRAME);
    EXPECT_EQ(c.LocalPosition(), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_LT(Quaternion::Angle(c.LocalRotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 0.01f);
    EXPECT_EQ(c.LocalScale(), Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(t.Position(), Vector3(1.0f, 0.0f, 5.0f));
    EXPECT_LT(Quaternion::Angle(t.Rotation(), Quaternion::Euler(0.0f, 0.0f, 45.0f)), 0.01f);

    // A punch swings and comes back to where it began.
    c.SetLocalScale(Vector3::One());
    float largest = 1.0f;
    Tweens::PunchScale(c, {0.5f, 0.5f, 0.5f}, 1.0f, 4).OnUpdate([&] {
        largest = std::max(largest, c.LocalScale().x);
    });
    StepFrames(11, FRAME);
    // The peak stays under the full 1.5 because the swings fade and are sampled once per frame, so
    // the check asks only for a clear swing.
    EXPECT_GT(largest, 1.2f);
    EXPECT_EQ(c.LocalScale(), Vector3::One());

    // Relative: the end is the start plus the given change.
    Tweens::MoveX(t, 2.0f, 0.2f).SetRelative();
    StepFrames(3, FRAME);
    EXPECT_FLOAT_EQ(X(), 3.0f);

    // An endless incremental spin keeps turning by a quarter per loop.
    c.SetLocalRotation(Quaternion::Identity());
    Tweens::LocalRotate(c, {0.0f, 90.0f, 0.0f}, 0.2f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // 0.7 s over 0.2 s per loop is 3.5 loops, and 3.5 times 90 degrees is 315.
    StepFrames(7, FRAME);  // three loops and a half
    EXPECT_LT(Quaternion::Angle(c.LocalRotation(), Quaternion::Euler(0.0f, 315.0f, 0.0f)), 0.05f);
}

TEST_F(TweensTest, LoopingSequencesReplayTheirItems) {
    struct Case {
        LoopType type;
        float at;  // seconds
        float expected;
        int callbacks;
    };
    const Case cases[] = {
        {LoopType::Restart, 1.5f, 5.0f, 1},  // second loop, half-way
        {LoopType::Restart, 2.0f, 10.0f, 2},
        {LoopType::Yoyo, 1.5f, 5.0f, 1},  // on the way back; the turn passes the callback once
        {LoopType::Yoyo, 2.0f, 0.0f, 1},
    };
    for (const auto& c : cases) {
        Tweens::Clear();
        go->GetTransform().SetPosition(Vector3::Zero());
        int callbacks = 0, completed = 0;
        Sequence s = Tweens::NewSequence();
        // The callback sits at the very end of the one-second sequence, so a restarting loop
        // passes it at 1 s and again at 2 s, while a yoyo meets it only at the turn.
        s.Append(Tweens::MoveX(go->GetTransform(), 10.0f, 1.0f).SetEase(Ease::Linear)).AppendCallback([&] {
            ++callbacks;
        });
        s.SetLoops(2, c.type).OnComplete([&] { ++completed; });
        StepFrames(int(c.at / FRAME + 0.5f), FRAME);
        EXPECT_NEAR(X(), c.expected, 1e-3f) << int(c.type) << " " << c.at;
        EXPECT_EQ(callbacks, c.callbacks) << int(c.type) << " " << c.at;
        // Extra frames past both loops show that completion is reported for the whole sequence,
        // not once per loop.
        StepFrames(10, FRAME);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweensTest, DelayedCallRunsOnceAfterItsDelayAndCanBeKilled) {
    int early = 0, late = 0, unscaled = 0;
    Tweens::DelayedCall(0.3f, [&] { ++early; });
    Tween later = Tweens::DelayedCall(0.6f, [&] { ++late; });
    Tweens::DelayedCall(
        0.3f, [&] { ++unscaled; }, true);
    Time::SetTimeScale(0.5f);
    // At half speed three frames give 0.15 s of scaled time but 0.3 s unscaled, so only the
    // unscaled call is due. Three more bring scaled time to 0.3 s.
    StepFrames(3, FRAME);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(unscaled, 1);
    StepFrames(3, FRAME);
    EXPECT_EQ(early, 1);
    later.Kill();
    // These would carry scaled time to 1.3 s, well past the killed call's 0.6 s.
    StepFrames(20, FRAME);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(unscaled, 1);
    Time::SetTimeScale(1.0f);
}
