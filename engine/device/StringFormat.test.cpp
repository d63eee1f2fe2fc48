/*
 * Checks the formatter against a table of format, arguments and expected text, then calls the
 * overloads that the table doesn't reach. Each row runs through the span overload of Format, which
 * takes the arguments as a ready list. The second test covers the text vector, the variadic
 * template and direct ToString calls. The cases share no state, so rows can be added or moved
 * freely.
 */
#include "engine/device/StringFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Engine::FormatArg;
using Engine::StringFormat;

// One table row. The arguments convert to FormatArg from plain literals, so the literal's type
// matters: 0.1f tests the float path with its 7 digits, 0.1 the double path with 15.
struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

// The patterns the game's texts use, and the rules around them.
TEST(StringFormatTest, PatternsFormatLikeTheInvariantCulture) {
    // The rounding rows pick values whose binary form lies just under the tie. 1.005 is stored as
    // about 1.00499999999999989, so rounding the stored value would give "1" under "#.##";
    // rounding its 15-digit decimal form gives "1.01". The last row guards the smallest int64_t,
    // whose magnitude doesn't fit in an int64_t, so plain negation would overflow.
    const Case cases[] = {
        // plain items
        {"{0}", {5}, "5"},
        {"Level {0}", {12}, "Level 12"},
        {"{0}", {1.5f}, "1.5"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {-2.5}, "-2.5"},
        {"{0}", {123456.0}, "123456"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {"text"}, "text"},
        {"{0} {1}", {"a", true}, "a True"},
        {"{0}", {FormatArg()}, ""},
        // timers: "{0:0}:{1:00}", "{0:0}:{1:00}:{2:0}"
        {"{0:0}:{1:00}", {4, 5}, "4:05"},
        {"{0:0}:{1:00}", {0, 59}, "0:59"},
        {"{0:0}:{1:00}:{2:0}", {1, 7, 3}, "1:07:3"},
        {"{1:00}", {0, 123}, "123"},
        // rounding half away from zero
        {"{0:0}", {2.5f}, "3"},
        {"{0:0}", {-2.5}, "-3"},
        {"{0:0}", {3.5}, "4"},
        {"{0:0}", {0.4}, "0"},
        {"{0:0}", {-0.4}, "0"},
        {"{0:0.0}", {1.25}, "1.3"},
        {"{0:0.0}", {0.05f}, "0.1"},
        {"{0:0.0}", {3}, "3.0"},
        {"{0:0.0}", {-0.04}, "0.0"},
        {"{0:0.00}", {0.615f}, "0.62"},
        {"{0:0.00}", {2.675}, "2.68"},
        // the short money form "#.##"
        {"{0:#.##}", {1.234567}, "1.23"},
        {"{0:#.##}", {1.005}, "1.01"},
        {"{0:#.##}", {100.0}, "100"},
        {"{0:#.##}", {1234}, "1234"},
        {"{0:#.##}", {999.999}, "1000"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:#.##}", {0.0}, ""},
        {"{0:#.##}k", {12.3}, "12.3k"},
        // grouping, percent, sections, literals
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:0,000}", {5}, "0,005"},
        {"{0:0%}", {0.25}, "25%"},
        {"{0:0.0;(0.0)}", {-1.5}, "(1.5)"},
        {"{0:0.0;(0.0);zero}", {0}, "zero"},
        {"{0:x0'#'}", {7}, "x7#"},
        {"{0:00-00}", {1234}, "12-34"},
        // standard formats
        {"{0:D3}", {7}, "007"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:F2}", {3.14159}, "3.14"},
        {"{0:N0}", {1234.5}, "1,235"},
        {"{0:G}", {0.5}, "0.5"},
        // alignment and braces
        {"{0,5}", {42}, "   42"},
        {"{0,-4}|", {7}, "7   |"},
        {"{0,4:00}", {7}, "  07"},
        {"{{{0}}}", {1}, "{1}"},
        {"{0:0} {{x}}", {1}, "1 {x}"},
        // formats of texts are ignored
        {"{0:0.0}", {"text"}, "text"},
        // faults write the item as it stands
        {"{2}", {1}, "{2}"},
        {"{0", {1}, "{0"},
        {"{x}", {1}, "{x}"},
        {"a}b", {}, "a}b"},
        {"{0:0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
    };
    // EXPECT, not ASSERT, lets the remaining rows run after a mismatch, and the streamed format
    // tells which row failed.
    for (const auto& c : cases) {
        // The explicit span is needed: given the bare vector, overload resolution would prefer the
        // variadic template and treat the whole vector as one argument.
        EXPECT_EQ(StringFormat::Format(c.format, std::span<const FormatArg>(c.args)), c.expected)
            << "format \"" << c.format << "\"";
    }
}

// Here the argument types select the overload: a vector of strings takes the non-template one,
// loose values the variadic one.
TEST(StringFormatTest, FillsTextValuesAndFormatsNumbersDirectly) {
    EXPECT_EQ(StringFormat::Format("Get {0} x{1}", std::vector<std::string>{"100", "2"}), "Get 100 x2");
    EXPECT_EQ(StringFormat::Format("{0:0}:{1:00}", 4, 5), "4:05");
    // FormatMoney: 1234567 -> 1234.567 -> 1.234567 shown as "1.23" + "m"
    EXPECT_EQ(StringFormat::ToString(1234567.0 / 1000 / 1000, "#.##") + "m", "1.23m");
    // The '0' placeholder keeps the trailing zero that '#' would drop.
    EXPECT_EQ(StringFormat::ToString(0.5f, "0.00"), "0.50");
    EXPECT_EQ(StringFormat::ToString(10, "00"), "10");
    EXPECT_EQ(StringFormat::ToString(1.0 / 0.0), "Infinity");
}

}  // namespace
