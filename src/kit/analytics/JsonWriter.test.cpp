/*
 * Compares exact output texts with tables of inputs, so a change in key order, spacing, escaping
 * or number format shows up as a mismatch. The first test covers JsonWriter alone; the second
 * drives one PropertyMap through its changing calls and then checks the plain text and the JSON
 * tree made from values. The tables rely on the implicit constructors of PropertyMap::Value, so
 * the C++ type of each literal selects the alternative under test.
 */
#include "kit/analytics/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kit/core/GeneralUtility.h"

using OrvantSDK::JsonWriter;
using OrvantSDK::PropertyMap;

TEST(JsonWriterTest, WritesCompactJsonInMapOrder) {
    // The NaN is a float and the infinity a double, so the null for non-finite numbers is checked
    // in both widths.
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        PropertyMap map;
        std::string json;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "{}"},
        {"order of insertion, not of keys", {{"z", 1}, {"a", 2}, {"m", 3}}, R"({"z":1,"a":2,"m":3})"},
        {"short escapes; slash and printable ASCII as they are",
         {{"s", "q\"b\\s/\b\f\n\r\t~ "}},
         R"({"s":"q\"b\\s/\b\f\n\r\t~ "})"},
        {"other controls and DEL as lower-case \\u",
         {{"c", std::string("\x01\x1f\x7f", 3)}},
         R"({"c":"\u0001\u001f\u007f"})"},
        {"NUL inside a text", {{"n", std::string("a\0b", 3)}}, R"({"n":"a\u0000b"})"},
        {"non-ASCII as UTF-16 units, lower-case hex",
         {{"t", "\xC3\xA9\xE2\x82\xAC\xEF\xBB\xBF\xC3\xBF"}},
         R"({"t":"\u00e9\u20ac\ufeff\u00ff"})"},
        {"beyond U+FFFF as a surrogate pair", {{"e", "\xF0\x9F\x98\x80"}}, R"({"e":"\ud83d\ude00"})"},
        {"invalid bytes, each as U+FFFD",
         {{"lone", "\xFF"},
          {"cont", "\x80"},
          {"cut", "\xE2\x82"},
          {"overlong", "\xC0\xAF"},
          {"surrogate", "\xED\xA0\x80"},
          {"tooBig", "\xF4\x90\x80\x80"}},
         R"({"lone":"\ufffd","cont":"\ufffd","cut":"\ufffd\ufffd","overlong":"\ufffd\ufffd",)"
         R"("surrogate":"\ufffd\ufffd\ufffd","tooBig":"\ufffd\ufffd\ufffd\ufffd"})"},
        {"keys escaped like texts", {{"k\"\xC3\xA9\n", true}}, R"({"k\"\u00e9\n":true})"},
        {"integers of both widths",
         {{"i", -5}, {"min", std::numeric_limits<int32_t>::min()}, {"big", int64_t(9007199254740993)}},
         R"({"i":-5,"min":-2147483648,"big":9007199254740993})"},
        {"32-bit floats: shortest text of their own width",
         {{"a", 0.1f},
          {"b", 1.0f},
          {"c", 1.0f / 3.0f},
          {"d", 1e20f},
          {"e", 1e-7f},
          {"f", 3.4028235e38f},
          {"g", -2.5f}},
         R"({"a":0.1,"b":1,"c":0.33333334,"d":1e+20,"e":1e-07,"f":3.4028235e+38,"g":-2.5})"},
        {"64-bit floats",
         {{"a", 0.1}, {"b", 1.0 / 3.0}, {"c", -0.0}, {"d", 123456789.125}},
         R"({"a":0.1,"b":0.3333333333333333,"c":-0,"d":123456789.125})"},
        {"non-finite floats and absent values as null",
         {{"nan", nanF}, {"inf", inf}, {"none", nullptr}, {"noText", static_cast<const char*>(nullptr)}},
         R"({"nan":null,"inf":null,"none":null,"noText":null})"},
        {"booleans", {{"y", true}, {"n", false}}, R"({"y":true,"n":false})"},
        {"nested maps as objects",
         {{"vc", PropertyMap{{"coins", 12.5f}, {"inner", PropertyMap{{"x", "\xC3\xA9"}}}}},
          {"e", PropertyMap{}},
          {"after", 1}},
         R"({"vc":{"coins":12.5,"inner":{"x":"\u00e9"}},"e":{},"after":1})"},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the label in what tells which one
    // failed.
    for (auto& c : cases) EXPECT_EQ(JsonWriter::Write(c.map), c.json) << c.what;
    // Selects the pointer overload: an absent map gives null, unlike an empty one, which gives {}.
    EXPECT_EQ(JsonWriter::Write(static_cast<const PropertyMap*>(nullptr)), "null");
}

TEST(JsonWriterTest, PropertyMapKeepsFirstPlacesAndTextForms) {
    PropertyMap map{{"med", "AppLovin"}, {"num", 1}};
    // Set returns the map, so calls chain. "med" takes its new value in first place, and
    // "placement" goes third, after "num".
    map.Set("med", "Editor").Set("placement", "main_screen");
    // The key exists, so the call reports false and "num" stays 1, as the final JSON confirms.
    EXPECT_FALSE(map.Add("num", 2));
    // The kit's merge without overwrite keeps the first value and adds new keys last.
    PropertyMap extra{{"num", 9}, {"retry", 0}};
    // The 9 for "num" is dropped and "retry" is appended as the fourth key.
    OrvantSDK::GeneralUtility::Add(map, &extra, false);
    EXPECT_EQ(JsonWriter::Write(map), R"({"med":"Editor","num":1,"placement":"main_screen","retry":0})");

    // Text forms in the invariant culture.
    struct Case {
        PropertyMap::Value value;
        std::string text;
    };
    // These texts differ from the JSON forms on purpose of use: a bool is "True" here but true in
    // JSON, and NaN and infinity have names here but are null there. The shift is done in 64 bits,
    // as 2^40 does not fit in 32.
    const std::vector<Case> cases = {
        {0.1f, "0.1"},
        {2.5, "2.5"},
        {1e20f, "1e+20"},
        {-7, "-7"},
        {int64_t(1) << 40, "1099511627776"},
        {true, "True"},
        {false, "False"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {"text", "text"},
        {nullptr, ""},
        {PropertyMap{{"a", 1}}, R"({"a":1})"},
    };
    for (auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text) << c.text;

    // Logs and the trace see a 32-bit float as the number it reads as.
    EXPECT_EQ(PropertyMap({{"bl", 0.1f}, {"n", PropertyMap{{"x", nullptr}}}}).ToJson().dump(),
              R"({"bl":0.1,"n":{"x":null}})");
}
