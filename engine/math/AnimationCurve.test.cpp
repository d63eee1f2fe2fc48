/*
 * Checks curve evaluation, wrapping and key editing against values worked out by hand. The
 * evaluation and wrap tests mostly feed time and value pairs to ExpectSamples, which compares with
 * a small tolerance. The key tests edit one curve step by step, so each expectation depends on the
 * edits before it and the order of lines matters.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

struct Sample {
    float time, value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples) {
        // Names the sample time in a failure, since the samples share one expectation line.
        SCOPED_TRACE(testing::Message() << "t = " << s.time);
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f);
    }
}

TEST(AnimationCurveEvaluate, PresetCurvesKnownValues) {
    ExpectSamples(AnimationCurve::Linear(0, 0, 1, 1), {{0.25f, 0.25f}, {0.5f, 0.5f}, {1, 1}});
    // The slope is -5 per second, so 1.5 seconds after the start the value is 10 - 7.5 = 2.5.
    ExpectSamples(AnimationCurve::Linear(2, 10, 4, 0), {{3, 5}, {3.5f, 2.5f}});
    // Flat ends: 3s^2 - 2s^3.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1),
                  {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
    // The same S-curve scaled and shifted: time 1.5 is s = 1/4, so the value is 2 + 4 * 0.15625 =
    // 2.625.
    ExpectSamples(AnimationCurve::EaseInOut(1, 2, 3, 6), {{1.5f, 2.625f}, {2, 4}});
    ExpectSamples(AnimationCurve::Constant(0, 5, 7), {{-1, 7}, {2.5f, 7}, {9, 7}});
}

TEST(AnimationCurveEvaluate, HermiteSegmentsScaleTangentsByTheKeyInterval) {
    // Hand-computed with h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = 3s^2 - 2s^3, h11 = s^3 - s^2.
    AnimationCurve curve{{0, 0, 0, 2}, {2, 1, 0.5f, -1}, {3, 3, 0, 0}};
    ExpectSamples(curve, {
                             {0, 0},
                             {0.5f, 0.671875f},  // s = 1/4, dt = 2: 0.140625*2*2 + 0.15625*1 - 0.046875*2*0.5
                             {1, 0.875f},        // s = 1/2, dt = 2: 0.125*2*2 + 0.5*1 - 0.125*2*0.5
                             {2, 1},
                             {2.5f, 1.875f},  // s = 1/2, dt = 1: 0.5*1 - 0.125*1 + 0.5*3
                             {3, 3},
                         });
}

TEST(AnimationCurveEvaluate, InfiniteTangentMakesAStep) {
    // The first segment is a step because of its left key's out tangent, the second because of its
    // right key's in tangent. At each key's own time the new value already applies.
    AnimationCurve curve{{0, 1, 0, Mathf::Infinity}, {1, 5, 0, 0}, {2, 9, Mathf::Infinity, 0}};
    ExpectSamples(curve, {{0, 1}, {0.5f, 1}, {0.999f, 1}, {1, 5}, {1.5f, 5}, {2, 9}});
}

TEST(AnimationCurveEvaluate, EmptyAndSingleKey) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    // The tangents of 1 must have no effect, as a lone key has no segment.
    AnimationCurve single{{1, 4, 1, 1}};
    EXPECT_EQ(single.Evaluate(-10), 4.0f);
    EXPECT_EQ(single.Evaluate(10), 4.0f);
}

TEST(AnimationCurveWrap, OutsideTheKeysTheWrapModesApply) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 1);  // keyed range [1, 3]
    ExpectSamples(curve, {{0, 0}, {-10, 0}, {4, 1}, {50, 1}});  // Clamp by default
    curve.SetPreWrapMode(WrapMode::Loop);
    curve.SetPostWrapMode(WrapMode::Loop);
    // Time 6 is 5 past the start; modulo the length 2 that leaves 1, halfway up the line. Time 0.5
    // is -0.5 from the start and wraps to 1.5, giving 0.75.
    ExpectSamples(curve, {{3.5f, 0.25f}, {6, 0.5f}, {0.5f, 0.75f}, {-2, 0.5f}});
    curve.SetPreWrapMode(WrapMode::PingPong);
    curve.SetPostWrapMode(WrapMode::PingPong);
    // Time 3.5 is 0.5 past the end and is mirrored to 2.5, giving 0.75. Time 5.5 is 4.5 past the
    // start; a full round trip takes 4, so it equals time 1.5.
    ExpectSamples(curve, {{3.5f, 0.75f}, {5.5f, 0.25f}, {0.5f, 0.25f}, {-2, 0.5f}});
    for (WrapMode holding : {WrapMode::Once, WrapMode::ClampForever, WrapMode::Default}) {
        curve.SetPreWrapMode(holding);
        curve.SetPostWrapMode(holding);
        ExpectSamples(curve, {{0, 0}, {3.5f, 1}});
    }
}

TEST(AnimationCurveKeys, KeysStaySortedByTime) {
    AnimationCurve curve{{2, 20}, {0, 0}, {1, 10}};
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[2].time, 2.0f);
    EXPECT_EQ(curve.AddKey(Keyframe(1.5f, 15)), 2);
    EXPECT_EQ(curve.AddKey(Keyframe(1.5f, 99)), -1);  // a key already sits there
    EXPECT_EQ(curve.Length(), 4);
    EXPECT_EQ(curve[2].value, 15.0f);
    // The times are now 0, 1, 1.5, 2; moving the first to 5 shifts the others down and puts it
    // last.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5, 50)), 3);
    EXPECT_EQ(curve[3], Keyframe(5, 50));
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 7)), 0);  // 2 is taken: keeps time 1
    EXPECT_EQ(curve[0], Keyframe(1, 7));
    // Removes the key at 1.5, leaving times 1, 2 and 5.
    curve.RemoveKey(1);
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve[1].time, 2.0f);
    // Index 3 equals the length, so this tests the first invalid index.
    EXPECT_THROW(curve.RemoveKey(3), std::out_of_range);
    EXPECT_THROW(curve[-1], std::out_of_range);
    curve.SetKeys({{3, 0}, {1, 0}});
    EXPECT_EQ(curve[0].time, 1.0f);
}

TEST(AnimationCurveKeys, SmoothTangentsBlendTheNeighbouringSlopes) {
    AnimationCurve curve{{0, 0}, {1, 2}, {3, 3}};  // slopes 2 in, 0.5 out of the middle key
    curve.SmoothTangents(1, 0);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 1.25f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 1.25f);
    curve.SmoothTangents(1, 1);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 2.0f);
    curve.SmoothTangents(1, -1);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 0.5f);
    curve.SmoothTangents(0, 0);
    EXPECT_FLOAT_EQ(curve[0].outTangent, 2.0f);
    AnimationCurve added;
    added.AddKey(0, 0);
    added.AddKey(2, 4);
    // Only the new key is smoothed here; both neighbours keep the tangents from their own
    // insertion, 0 and 2, as the next checks show.
    added.AddKey(1, 1);
    EXPECT_FLOAT_EQ(added[0].outTangent, 0.0f);       // smoothed while it was alone
    EXPECT_FLOAT_EQ(added[1].outTangent, 2.0f);       // average of slopes 1 and 3
    EXPECT_FLOAT_EQ(added[2].inTangent, 2.0f);        // end key: slope of its segment when added
    EXPECT_NEAR(added.Evaluate(0.5f), 0.25f, 1e-5f);  // h01 * 1 + h11 * 1 * 2 at s = 1/2
}

}  // namespace
}  // namespace Engine
