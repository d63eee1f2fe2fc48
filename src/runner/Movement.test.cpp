// The movement and turning strategies and the pure animation player.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/settings/PlayerSettings.h"
#include "core/util/FunctionFixedUpdater.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "runner/MoveFinish.h"
#include "runner/MovePhysics.h"
#include "runner/MoveTreadmill.h"
#include "runner/PureAnimation.h"
#include "runner/RotateForward.h"
#include "runner/SurfaceSlider.h"

namespace {

using Engine::Vector3;

// Checks the movement strategies through the offset they report and the body they move, and the
// animation player through the progress values its callback receives. MovementTest builds a body
// with a surface slider whose normal a test can set, so slopes need no ground geometry.
// PureAnimationTest records progress into vectors while the engine is stepped by hand. The
// expected numbers rest on a fixed step of 0.02 s.
class MovementTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = Engine::GameObject::Create("Player");
        body = &go->AddComponent<Engine::Rigidbody>();
        // Without gravity, position changes come from the strategy under test alone.
        body->SetUseGravity(false);
        slider = &go->AddComponent<SurfaceSlider>();
    }
    Engine::Rigidbody* body = nullptr;
    SurfaceSlider* slider = nullptr;
    Jolvek::PlayerSettings settings;
};

TEST_F(MovementTest, TheSideFactorGrowsFromHalfAtTouchDownToOneAtTheBandsEdge) {
    // With a width of 1000 pixels, a ScreenWidth of 0.1 gives a band of 100 pixels, which the
    // cases below rely on.
    Engine::Screen::SetResolution(1000, 2000);
    struct Case {
        float screenWidth, moved, factor;
    };
    const std::vector<Case> cases = {
        {0.1f, 0.0f, 0.5f},     // not moved since touch-down: half speed
        {0.1f, -50.0f, 0.75f},  // half the band (B = 100 px)
        {0.1f, 100.0f, 1.0f},   // the band's edge
        {0.1f, 250.0f, 1.0f},   // beyond it
        {0.0f, 0.0f, 1.0f},     // no band
    };
    for (const auto& c : cases) {
        settings.SetScreenWidth(c.screenWidth);
        EXPECT_FLOAT_EQ(MovePhysics::SideFactor(c.moved, settings), c.factor)
            << c.screenWidth << " " << c.moved;
    }
}

TEST_F(MovementTest, TheGroundDecidesTheVerticalOffsetAndTheForwardMultiplier) {
    settings.SetSpeedForwardDown(-0.1f);
    settings.SetMultiplayForward(1.5f);
    struct Case {
        Vector3 normal;
        float y, z;  // expected offset for direction (0, 0, 1), speed 5, step 0.02
    };
    const float flatZ = 5.0f * 0.02f;
    const Vector3 downhill = Vector3(0.0f, 1.0f, 0.2f).Normalized();  // the ground falls toward +z
    const Vector3 uphill = Vector3(0.0f, 1.0f, -0.2f).Normalized();
    // The projected y is about -0.005, within the 0.01 band, so it must pass through unchanged
    // instead of becoming SpeedForwardDown.
    const Vector3 nearlyFlat = Vector3(0.0f, 1.0f, 0.005f).Normalized();
    const std::vector<Case> cases = {
        {Vector3::Up(), 0.0f, flatZ},
        {nearlyFlat, -nearlyFlat.y * nearlyFlat.z, (1.0f - nearlyFlat.z * nearlyFlat.z) * flatZ},
        {downhill, -0.1f, (Vector3(0, 0, 1) - downhill * downhill.z).z * flatZ},
        {uphill, 0.0f, (Vector3(0, 0, 1) - uphill * uphill.z).z * flatZ * 1.5f},
    };
    for (const auto& c : cases) {
        slider->SetNormal(c.normal);
        // A null touch input gives no drag, so the offset depends on the slope alone. A new
        // strategy per case keeps one case's state out of the next.
        MovePhysics move(slider, nullptr, body, &settings);
        move.Movement(Vector3(0.0f, 0.0f, 1.0f), 5.0f, 5.0f);
        EXPECT_NEAR(move.CurrentOffset().y, c.y, 1e-6f) << c.normal;
        EXPECT_NEAR(move.CurrentOffset().z, c.z, 1e-6f) << c.normal;
    }
}

// One Movement call asks for 5 * 0.02 = 0.1 along z. Two frames are stepped, yet the body must
// have moved by a single offset.
TEST_F(MovementTest, TheStepsOffsetMovesTheBodyOnThePhysicsStep) {
    MovePhysics move(slider, nullptr, body, &settings);
    move.Movement(Vector3(0.0f, 0.0f, 1.0f), 5.0f, 5.0f);
    StepFrames(2, 0.02f);
    EXPECT_NEAR(body->Position().z, 0.1f, 1e-5f);
}

// The zero direction takes z from the treadmill setting: -0.5 * 5 * 0.02 = -0.05. The second call
// on the same object shows that the belt value does not stick once there is a direction.
TEST_F(MovementTest, ATreadmillCarriesACharacterWithoutSteeringInput) {
    settings.SetSpeedForwardTreadmillDown(-0.5f);
    MoveTreadmill move(slider, nullptr, body, &settings);
    move.Movement(Vector3::Zero(), 5.0f, 5.0f);
    EXPECT_FLOAT_EQ(move.CurrentOffset().z, -0.5f * 5.0f * 0.02f);
    move.Movement(Vector3(0.0f, 0.0f, 1.0f), 5.0f, 5.0f);
    EXPECT_FLOAT_EQ(move.CurrentOffset().z, 5.0f * 0.02f);
}

TEST_F(MovementTest, TheFinishSteersBackToTheCentreLineUntilCloseToIt) {
    settings.SetSpeedSide(4.0f);
    struct Case {
        float x, sideOffset;
    };
    const std::vector<Case> cases = {
        {1.0f, -4.0f * 0.02f}, {-2.0f, 4.0f * 0.02f}, {0.04f, 0.0f}, {-0.049f, 0.0f}};
    for (const auto& c : cases) {
        body->GetTransform().SetPosition(Vector3(c.x, 0.0f, 0.0f));
        MoveFinish move(slider, body, &settings);
        // The side speed of 99 must have no effect; the 4 from the settings decides.
        move.Movement(Vector3(0.0f, 0.0f, 1.0f), 5.0f, 99.0f);
        EXPECT_FLOAT_EQ(move.CurrentOffset().x, c.sideOffset) << c.x;
    }
}

// Left gives 270 and not -90, and the zero vector, which has no direction, gives 0.
TEST_F(MovementTest, TheHeadingIsMeasuredFromForwardTowardRight) {
    const std::vector<std::pair<Vector3, float>> cases = {
        {{0, 0, 1}, 0.0f}, {{1, 0, 0}, 90.0f}, {{0, 0, -1}, 180.0f}, {{-1, 0, 0}, 270.0f}, {{0, 0, 0}, 0.0f}};
    for (const auto& [v, heading] : cases) EXPECT_NEAR(RotateBase::Heading(v), heading, 1e-3f) << v;
}

TEST_F(MovementTest, TurningKeepsTheForwardVectorNearTheTrack) {
    auto* root = Engine::GameObject::Create("Model");
    RotateForward rotate(&root->GetTransform());
    rotate.SetPositionOld(Vector3::Zero());
    root->GetTransform().SetPosition(Vector3(1.0f, 0.0f, 1.0f));  // 45 degrees to the right
    // Both arguments are zero, so the heading has to come from the root's move since the old
    // position.
    rotate.ToRotateMovingForward(Vector3::Zero(), Vector3::Zero());
    // The forward (0.707, 0, 0.707) keeps its z with x clamped to 0.3.
    const float z = std::sqrt(0.5f);
    // Clamping x shortens the vector, so the expected value is normalized again: 0.3 / sqrt(0.09 +
    // 0.5), about 0.39.
    EXPECT_NEAR(root->GetTransform().Forward().x, 0.3f / std::sqrt(0.09f + z * z), 1e-4f);
    // The old position eased toward the root by the fixed step x 1.1.
    EXPECT_NEAR(rotate.PositionOld().x, 0.02f * 1.1f, 1e-6f);
}

// A bare behaviour that gives the animation player an owner in the scene.
class Context : public Engine::Behaviour {};

class PureAnimationTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = &Engine::GameObject::Create("Context")->AddComponent<Context>();
    }
    // The callback keeps a reference to the vector, so the vector must outlive the playback. It
    // returns the progress as the y position, which lets a test compare LastChanges with the last
    // recorded value.
    PureAnimation::Body Record(std::vector<float>& into) {
        return [&into](float p) {
            into.push_back(p);
            return TransformChanges(Vector3(0.0f, p, 0.0f), Vector3::One());
        };
    }
    Engine::Behaviour* context = nullptr;
};

TEST_F(PureAnimationTest, PlaysToProgressOneThenEnds) {
    PureAnimation animation(context);
    std::vector<float> progress;
    animation.Play(0.1f, Record(progress));
    StepSeconds(0.3f, 0.02f);
    // Steps of 0.2; the body is called until the progress has reached 1 (float
    // sums may need one more step, which gives slightly above 1).
    ASSERT_GE(progress.size(), 5u);
    EXPECT_NEAR(progress.front(), 0.2f, 1e-5f);
    // The value before the last must still be below 1, which proves that playback stops at the
    // first value to reach 1.
    EXPECT_LT(progress[progress.size() - 2], 1.0f);
    EXPECT_GE(progress.back(), 1.0f);
    EXPECT_LE(progress.back(), 1.2f + 1e-5f);
    EXPECT_FLOAT_EQ(animation.LastChanges().Position.y, progress.back());
    EXPECT_FALSE(animation.IsPlaying());
}

// Three frames feed the first callback, then the second Play takes over. The first count staying
// at 3 shows the old playback is gone, and 0.02 / 0.1 = 0.2 shows the new one did not inherit its
// progress.
TEST_F(PureAnimationTest, APlayReplacesTheRunningOneAndStartsAtZero) {
    PureAnimation animation(context);
    std::vector<float> first, second;
    animation.Play(1.0f, Record(first));
    StepFrames(3, 0.02f);
    animation.Play(0.1f, Record(second));
    StepFrames(1, 0.02f);
    EXPECT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second.front(), 0.2f, 1e-5f);
}

// After one shared frame a is stopped, so it keeps one value while b goes on to 1 + 3 = 4.
TEST_F(PureAnimationTest, TwoOwnersStopIndependently) {
    auto* other = &Engine::GameObject::Create("Other")->AddComponent<Context>();
    PureAnimation a(context), b(other);
    std::vector<float> pa, pb;
    a.Play(1.0f, Record(pa));
    b.Play(1.0f, Record(pb));
    StepFrames(1, 0.02f);
    a.Stop();
    StepFrames(3, 0.02f);
    EXPECT_EQ(pa.size(), 1u);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(pb.size(), 4u);
    EXPECT_TRUE(b.IsPlaying());
}

// A duration equal to the fixed step makes the first progress exactly 1. The extra frames would
// reveal a second call.
TEST_F(PureAnimationTest, AProgressLandingExactlyOnOneRunsTheBodyOnce) {
    PureAnimation animation(context);
    std::vector<float> progress;
    animation.Play(Engine::Time::FixedDeltaTime(), Record(progress));
    StepFrames(4, 0.02f);
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_FALSE(animation.IsPlaying());
}

// A zero duration must neither divide by zero nor skip the callback: the end state is still
// delivered once.
TEST_F(PureAnimationTest, AZeroDurationGivesOneCallAtProgressOne) {
    PureAnimation animation(context);
    std::vector<float> progress;
    animation.Play(0.0f, Record(progress));
    StepFrames(5, 0.02f);
    EXPECT_EQ(progress, std::vector<float>{1.0f});
}

// Halfway through the ease the speed lies between the old and the new value; afterwards it must
// equal 3 exactly. A step then advances a one-second playback by 0.02 * 3 = 0.06.
TEST_F(PureAnimationTest, TheSpeedEasesOverHalfASecondAndScalesTheProgress) {
    PureAnimation animation(context);
    animation.SetSpeedPure(3.0f);
    StepSeconds(0.25f, 0.02f);
    EXPECT_GT(animation.SpeedPure(), 1.5f);
    EXPECT_LT(animation.SpeedPure(), 3.0f);
    StepSeconds(0.5f, 0.02f);
    EXPECT_EQ(animation.SpeedPure(), 3.0f);
    std::vector<float> progress;
    animation.Play(1.0f, Record(progress));
    StepFrames(1, 0.02f);
    EXPECT_NEAR(progress.front(), 0.06f, 1e-5f);
}

// The vector is declared outside the inner scope, so a callback arriving after the player is
// destroyed would still be counted.
TEST_F(PureAnimationTest, TheUpdaterEndsWithItsOwner) {
    std::vector<float> progress;
    {
        PureAnimation animation(context);
        animation.Play(1.0f, Record(progress));
        StepFrames(1, 0.02f);
    }
    StepFrames(3, 0.02f);
    EXPECT_EQ(progress.size(), 1u);
}

}  // namespace
