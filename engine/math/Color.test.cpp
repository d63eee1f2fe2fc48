/*
 * Checks colour arithmetic, the gamma and HSV conversions, and hex text in both directions.
 * Conversions with an inverse are also run backwards, so the two halves are held to each other as
 * well as to known values. The HSV and text tests loop over tables or lists and trace the current
 * entry to identify a failure.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/math/Color32.h"

namespace Engine {
namespace {

TEST(ColorBasics, OperatorsAndComponents) {
    Color c(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(c * Color(0.5f, 0.5f, 2, 1), Color(0.1f, 0.2f, 1.2f, 0.8f));
    EXPECT_EQ(c + c, c * 2.0f);
    EXPECT_EQ(c - c, Color::Clear());
    EXPECT_EQ(c / 2.0f, Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Three arguments give an opaque colour, whereas the default constructor below gives alpha 0.
    EXPECT_EQ(Color(1, 0, 0).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    EXPECT_EQ(c[2], 0.6f);
    EXPECT_THROW(c[4], std::out_of_range);
    EXPECT_FLOAT_EQ(Color::Red().Grayscale(), 0.299f);
    EXPECT_FLOAT_EQ(Color::White().Grayscale(), 1.0f);
    EXPECT_EQ(c.MaxColorComponent(), 0.6f);  // alpha is not a colour component
    EXPECT_EQ(Color::Grey(), Color::Gray());
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4.0f), Color::White());
    // Extrapolates past the end: 0.5 * 4 = 2 for the colour channels, while alpha stays 1 because
    // both ends have 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color::Gray(), 4.0f), Color(2, 2, 2, 1));
    EXPECT_EQ(c.ToString(), "RGBA(0.200, 0.400, 0.600, 0.800)");
}

TEST(ColorSpaces, LinearAndGammaConvertRgbOnly) {
    Color linear = Color(0.5f, 1, 0, 0.3f).Linear();
    // From the sRGB curve: ((0.5 + 0.055) / 1.055) ^ 2.4 is about 0.214.
    EXPECT_NEAR(linear.r, 0.214041f, 1e-5f);
    EXPECT_NEAR(linear.g, 1.0f, 1e-6f);
    EXPECT_EQ(linear.b, 0.0f);
    EXPECT_EQ(linear.a, 0.3f);
    EXPECT_EQ(linear.Gamma(), Color(0.5f, 1, 0, 0.3f));
}

TEST(ColorHsv, KnownColoursBothWays) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // Each row must hold in both directions, so the grey and black rows use hue 0 and saturation
    // 0, the values RGBToHSV reports when there is no hue.
    const Case cases[] = {
        {0.0f, 1, 1, Color::Red()},
        {1.0f / 3.0f, 1, 1, Color::Green()},
        {2.0f / 3.0f, 1, 1, Color::Blue()},
        {1.0f / 6.0f, 1, 1, Color(1, 1, 0)},
        {5.0f / 6.0f, 1, 1, Color::Magenta()},
        {0.5f, 0.5f, 0.8f, Color(0.4f, 0.8f, 0.8f)},
        {0.0f, 0, 0.5f, Color::Gray()},
        {0.0f, 0, 0, Color::Black()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rgb);
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
        // Starts outside the valid range, so an output that is never written fails the checks.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
    // Kept out of the table because it works one way only: red converts back to hue 0, not 1.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::Red());  // hue wraps
    EXPECT_EQ(Color::HSVToRGB(0.0f, 1, 2), Color(2, 0, 0));
    EXPECT_EQ(Color::HSVToRGB(0.0f, 1, 2, false), Color::Red());
}

TEST(ColorHtml, ParsesTheHexForms) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    const Case cases[] = {
        {"#FF0000", {255, 0, 0, 255}},           {"#ff8000", {255, 128, 0, 255}},
        {"#abc", {0xAA, 0xBB, 0xCC, 255}},       {"#0F08", {0, 255, 0, 0x88}},
        {"#11223344", {0x11, 0x22, 0x33, 0x44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Color parsed;
        ASSERT_TRUE(Color::TryParseHtmlString(c.text, parsed));
        // Compared as bytes, which is exact, instead of through Color's approximate equality.
        EXPECT_EQ(Color32(parsed), c.expected);
    }
}

TEST(ColorHtml, RejectsMalformedTextAndKeepsTheOutput) {
    // Covers a missing '#', unsupported lengths and non-hex characters. "#FF00 0" has six
    // characters after the '#', so it passes the length check and must fail on the space.
    for (const char* text : {"", "#", "FF0000", "#12345", "#1234567", "#GG0000", "#FF00 0", "#FF0000FF00"}) {
        SCOPED_TRACE(text);
        Color untouched(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_FALSE(Color::TryParseHtmlString(text, untouched));
        EXPECT_EQ(untouched, Color(0.1f, 0.2f, 0.3f, 0.4f));
    }
}

TEST(ColorHtml, WritesUpperCaseHexAndRoundTrips) {
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex; the alpha below is 63.75, rounded to
    // 64, or 40.
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(1, 0.5f, 0, 0.25f)), "FF8000");
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0.25f)), "FF800040");
    // Out-of-range channels are clamped before they become bytes.
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(2, -1, 0)), "FF0000");
    Color parsed;
    std::string html = "#";
    html += Color::ToHtmlStringRGBA(Color(0.3f, 0.6f, 0.9f, 0.1f));
    ASSERT_TRUE(Color::TryParseHtmlString(html, parsed));
    // Compares the texts and not the colours, since bytes cannot hold the original floats exactly:
    // 0.1 would be 25.5 out of 255.
    EXPECT_EQ(Color::ToHtmlStringRGBA(parsed), Color::ToHtmlStringRGBA(Color(0.3f, 0.6f, 0.9f, 0.1f)));
}

}  // namespace
}  // namespace Engine
