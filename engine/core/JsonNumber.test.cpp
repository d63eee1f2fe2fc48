/*
 * Runs a table of JSON literals through JsonNumber::Integer for three integer types and through
 * JsonNumber::Float, and compares each result with its row, where an empty optional means the
 * value must be refused.
 */
#include "engine/core/JsonNumber.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

using Engine::JsonNumber;

namespace {

// The integer expectations are all held as int64_t, wide enough for each tested type, so one row
// can describe them side by side.
struct Case {
    const char* json;
    std::optional<int64_t> asInt;  // as int
    std::optional<int64_t> asInt64;
    std::optional<int64_t> asByte;  // as uint8_t
    std::optional<float> asFloat;
};

TEST(JsonNumberTest, NumbersOutsideTheirTypeOrNotFiniteGiveNone) {
    // 3000000000 is above INT32_MAX, so int refuses it while int64_t takes it. 1e300 is a finite
    // double but lies beyond the float maximum of about 3.4e38, so even Float gives none.
    const Case cases[] = {
        {"7", 7, 7, 7, 7.0f},
        {"-2147483648", INT32_MIN, INT32_MIN, {}, -2147483648.0f},
        {"2147483647", INT32_MAX, INT32_MAX, {}, 2147483647.0f},
        {"3000000000", {}, 3000000000LL, {}, 3e9f},
        {"18446744073709551615", {}, {}, {}, float(18446744073709551615.0)},
        {"-1", -1, -1, {}, -1.0f},
        {"256", 256, 256, {}, 256.0f},
        {"1.5", {}, {}, {}, 1.5f},
        {"3.0e38", {}, {}, {}, float(3.0e38)},
        {"1e300", {}, {}, {}, {}},
        {"-1e39", {}, {}, {}, {}},
        {"\"1\"", {}, {}, {}, {}},
        {"true", {}, {}, {}, {}},
        {"null", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        auto j = nlohmann::json::parse(c.json);
        auto asInt = JsonNumber::Integer<int>(j);
        auto asInt64 = JsonNumber::Integer<int64_t>(j);
        auto asByte = JsonNumber::Integer<uint8_t>(j);
        // Widening happens only when a value is present, so a refusal stays distinct from 0.
        EXPECT_EQ(asInt ? std::optional<int64_t>(*asInt) : std::nullopt, c.asInt) << c.json;
        EXPECT_EQ(asInt64 ? std::optional<int64_t>(*asInt64) : std::nullopt, c.asInt64) << c.json;
        EXPECT_EQ(asByte ? std::optional<int64_t>(*asByte) : std::nullopt, c.asByte) << c.json;
        EXPECT_EQ(JsonNumber::Float(j), c.asFloat) << c.json;
    }
}

}  // namespace
