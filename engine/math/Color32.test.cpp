/*
 * Checks byte colours at the points where rounding matters: conversion from float channels rounds,
 * blending truncates, and a byte turned into a float channel and back must come out unchanged.
 * Out-of-range blends and indices are covered as well.
 */
#include "engine/math/Color32.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

TEST(Color32, FromColorClampsScalesAndRoundsHalfToEven) {
    struct Case {
        float channel;
        int byte;
    };
    const Case cases[] = {
        {0.0f, 0},          {1.0f, 255}, {-0.2f, 0},
        {1.5f, 255},        {0.2f, 51},  {0.5f, 128},  // 127.5 -> 128 (even)
        {2.5f / 255.0f, 2},                            // exactly 2.5 -> 2 (even), not 3
        {0.5f / 255.0f, 0},                            // exactly 0.5 -> 0
        {2.6f / 255.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The value goes into the first and last channels, so alpha is shown to be converted by
        // the same rule as red.
        Color32 converted(Color(c.channel, 0, 0, c.channel));
        EXPECT_EQ(converted.r, c.byte);
        EXPECT_EQ(converted.a, c.byte);
    }
}

TEST(Color32, ToColorDividesBy255) {
    Color c(Color32(255, 51, 0, 128));
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.2f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    for (int i = 0; i < 256; ++i) {  // every byte survives the round trip
        auto byte = static_cast<std::uint8_t>(i);
        ASSERT_EQ(Color32(Color(Color32(byte, byte, byte, byte))), Color32(byte, byte, byte, byte));
    }
}

TEST(Color32, LerpTruncatesAndIndexes) {
    Color32 black(0, 0, 0, 255), white(255, 255, 255, 255);
    EXPECT_EQ(Color32::Lerp(black, white, 0.5f), Color32(127, 127, 127, 255));
    // Truncation applies to the blended value, not to the step from the start, so both directions
    // turn 127.5 into 127.
    EXPECT_EQ(Color32::Lerp(white, black, 0.5f), Color32(127, 127, 127, 255));
    EXPECT_EQ(Color32::Lerp(black, white, 2.0f), white);
    // 100 + 155 * 2 = 410 saturates at 255; in the next check 100 - 100 * 2 = -100 saturates at 0.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(100, 100, 100, 100), white, 2.0f), white);
    EXPECT_EQ(Color32::LerpUnclamped(Color32(100, 100, 100, 100), black, 2.0f), Color32(0, 0, 0, 255));
    // Extrapolation that stays in range is kept: 100 - 20 * 2 = 60.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 100), Color32(0, 0, 0, 80), 2.0f).a, 60);
    Color32 c(1, 2, 3, 4);
    // Writes through the reference that the non-const operator returns.
    c[3] = 9;
    EXPECT_EQ(c.a, 9);
    EXPECT_THROW(c[4], std::out_of_range);
    EXPECT_EQ(c.ToString(), "RGBA(1, 2, 3, 9)");
}

}  // namespace
}  // namespace Engine
