/*
 * Tests settings loading from JSON text or a path through to the filled record and its report.
 * Tuning has a field for each kind of value under test, with known starting values, so that a
 * value that was read can be told from a fallback that was kept. The tests load into a fresh
 * record and then check the report, the record or both: first the good input, then wrong fields,
 * unknown keys, broken documents, deep nesting and a missing file.
 */
#include "engine/assets/SettingsLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/scene/Templates.h"
#include "engine/testing/EngineTest.h"

namespace {

// The numbers have a gap, so a value differs from its position in the table: HeavyImpact is third
// but has the value 6. A codec that mixed up the two would fail the tests.
enum class Haptic { Selection = 0, Success = 1, HeavyImpact = 6, None = 7 };
constexpr auto EnumNames(Haptic) {
    return std::array{std::pair{"Selection", Haptic::Selection}, std::pair{"Success", Haptic::Success},
                      std::pair{"HeavyImpact", Haptic::HeavyImpact}, std::pair{"None", Haptic::None}};
}

// Serves both as a single nested record and as a list element. The macro takes the JSON key from
// the member's name, so renaming a member changes the file format.
struct Cue {
    Haptic vibroTypeAndroid = Haptic::Selection;
    float vibrationDelayAndroid = 0.0f;
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, vibroTypeAndroid);
        ENGINE_SETTINGS_FIELD(f, vibrationDelayAndroid);
    }
};

// Many of the starting values differ from zero, so a fallback that was kept cannot be mistaken for
// a field that was reset.
struct Tuning {
    int _maxXP = 10;
    float _speedForward = 5.0f;
    bool _isRunNew = false;
    std::string _title = "fallback";
    Haptic _kind = Haptic::Selection;
    Engine::Vector3 _offset{1, 2, 3};
    Engine::Color _tint = Engine::Color::White();
    Engine::AnimationCurve _curve;
    Cue _cue;
    std::vector<Cue> _cues;
    std::vector<float> _speeds;
    std::vector<Engine::AssetReference> _levels;
    Engine::Vector2 _range{0.1f, 0.2f};
    std::map<std::string, int> _prices;
    Engine::Color32 _shade;

    void DeclareFields(Engine::SettingsFields& f) {
        f.Field("_maxXP", _maxXP);
        f.Field("_speedForward", _speedForward);
        f.Field("_isRunNew", _isRunNew);
        f.Field("_title", _title);
        f.Field("_kind", _kind);
        f.Field("_offset", _offset);
        f.Field("_tint", _tint);
        f.Field("_curve", _curve);
        f.Field("_cue", _cue);
        f.Field("_cues", _cues);
        f.Field("_speeds", _speeds);
        f.Field("_levels", _levels);
        f.Field("_range", _range);
        f.Field("_prices", _prices);
        f.Field("_shade", _shade);
    }
};

class SettingsLoaderTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Makes "Level_01" an address that resolves, which the _levels field needs to load without
        // an error. The tests here need only the registration, so the factory returns null.
        Engine::Templates::Register("Level_01", [](Engine::Scene&) { return nullptr; });
    }
};

// One document that uses the alternative forms side by side: an enum by name and by number, a
// vector as an array and as a partial object, a colour as hex, and curve keys in both forms.
TEST_F(SettingsLoaderTest, ReadsEveryFieldKind) {
    Tuning t;
    auto report = Engine::SettingsLoader::LoadText(R"({
        "_maxXP": 12, "_speedForward": 6.5, "_isRunNew": true, "_title": "Run",
        "_kind": "HeavyImpact", "_offset": [4, 5, 6], "_tint": "#FF000080",
        "_curve": {"keys": [[0, 0, 0, "Infinity"], {"time": 1, "value": 2}], "postWrapMode": "Loop"},
        "_cue": {"vibroTypeAndroid": 1, "vibrationDelayAndroid": 0.25},
        "_cues": [{"vibroTypeAndroid": "None"}, {}],
        "_speeds": [1, 1.5], "_levels": ["Level_01", ""], "_range": {"y": 0.5},
        "_prices": {"Skin_01": 500, "Skin_02": 1000}, "_shade": [255, 128, 0]
    })",
                                                   "Tuning.json", t);
    EXPECT_TRUE(report.Loaded());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(report.Issues().empty()) << report.Issues().front().Text();
    EXPECT_EQ(t._maxXP, 12);
    EXPECT_FLOAT_EQ(t._speedForward, 6.5f);
    EXPECT_TRUE(t._isRunNew);
    EXPECT_EQ(t._title, "Run");
    EXPECT_EQ(t._kind, Haptic::HeavyImpact);
    EXPECT_EQ(t._offset, Engine::Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(t._tint.r, 1.0f);
    // The last hex pair, 80, is 128, so alpha is 128 / 255, about 0.502.
    EXPECT_NEAR(t._tint.a, 128.0f / 255.0f, 1e-6);
    ASSERT_EQ(t._curve.Length(), 2);
    EXPECT_FLOAT_EQ(t._curve.Evaluate(0.5f), 0.0f);  // the infinite tangent makes a step
    EXPECT_EQ(t._curve.PostWrapMode(), Engine::WrapMode::Loop);
    // Written as the number 1 in the JSON, so this covers the numeric branch of the enum codec.
    EXPECT_EQ(t._cue.vibroTypeAndroid, Haptic::Success);
    EXPECT_FLOAT_EQ(t._cue.vibrationDelayAndroid, 0.25f);
    ASSERT_EQ(t._cues.size(), 2u);
    EXPECT_EQ(t._cues[0].vibroTypeAndroid, Haptic::None);
    // The empty object {} is a valid record that keeps all the defaults of Cue.
    EXPECT_EQ(t._cues[1].vibroTypeAndroid, Haptic::Selection);
    EXPECT_EQ(t._speeds, (std::vector<float>{1.0f, 1.5f}));
    ASSERT_EQ(t._levels.size(), 2u);
    EXPECT_EQ(t._levels[0].Address(), "Level_01");
    // The empty address is accepted without an issue and gives a reference to nothing.
    EXPECT_FALSE(t._levels[1].RuntimeKeyIsValid());
    EXPECT_FLOAT_EQ(t._range.x, 0.1f);  // a missing component keeps its fallback
    EXPECT_FLOAT_EQ(t._range.y, 0.5f);
    EXPECT_EQ(t._prices, (std::map<std::string, int>{{"Skin_01", 500}, {"Skin_02", 1000}}));
    EXPECT_EQ(t._shade.g, 128);
    // The array has three numbers, so alpha keeps the value of a default Color32.
    EXPECT_EQ(t._shade.a, 0);
}

// A key that is left out is normal, so the report must hold no issue at all, not even a warning.
TEST_F(SettingsLoaderTest, MissingKeysKeepTheFallbacks) {
    Tuning t;
    auto report = Engine::SettingsLoader::LoadText(R"({"_maxXP": 3})", "Tuning.json", t);
    EXPECT_TRUE(report.Loaded());
    EXPECT_TRUE(report.Issues().empty());
    EXPECT_EQ(t._maxXP, 3);
    EXPECT_FLOAT_EQ(t._speedForward, 5.0f);
    EXPECT_EQ(t._title, "fallback");
    EXPECT_EQ(t._offset, Engine::Vector3(1, 2, 3));
    EXPECT_TRUE(t._cues.empty());
}

// A wrong value is an error naming the file and the field; that field keeps its
// fallback and the rest of the file still loads.
TEST_F(SettingsLoaderTest, WrongTypesAreErrorsNamingFileAndField) {
    // The field is the full path expected in the report, down to the element or component at
    // fault.
    struct Case {
        const char* json;
        const char* field;
    };
    // The large numbers each pass a limit: 3000000000 that of a 32-bit int, 1e300 that of float
    // and 256 that of uint8_t. A wrong count is reported at the array itself, as "_offset" or
    // "_curve.keys[0]", while a bad component is reported at its own path, as "_offset.x".
    const Case cases[] = {
        {R"({"_maxXP": "ten"})", "_maxXP"},
        {R"({"_maxXP": 2.5})", "_maxXP"},
        {R"({"_maxXP": 3000000000})", "_maxXP"},
        {R"({"_speedForward": true})", "_speedForward"},
        {R"({"_speedForward": 1e300})", "_speedForward"},
        {R"({"_isRunNew": 1})", "_isRunNew"},
        {R"({"_title": 5})", "_title"},
        {R"({"_kind": "Loud"})", "_kind"},
        {R"({"_offset": [1, 2]})", "_offset"},
        {R"({"_offset": {"x": "a"}})", "_offset.x"},
        {R"({"_tint": "#GG0000"})", "_tint"},
        {R"({"_curve": {"keys": [[0]]}})", "_curve.keys[0]"},
        {R"({"_cue": []})", "_cue"},
        {R"({"_cues": [{"vibroTypeAndroid": {}}]})", "_cues[0].vibroTypeAndroid"},
        {R"({"_speeds": 4})", "_speeds"},
        {R"({"_levels": ["Nowhere"]})", "_levels[0]"},
        {R"({"_prices": {"Skin_01": "cheap"}})", "_prices.Skin_01"},
        {R"({"_shade": [256, 0, 0]})", "_shade[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Tuning t;
        std::string text = std::string(c.json);
        // Puts a valid field before the closing brace, so {"_maxXP": "ten"} becomes {"_maxXP":
        // "ten", "_isRunNew": true}. This shows that reading goes on after an error.
        text.insert(text.size() - 1, R"(, "_isRunNew": true)");
        // The case for _isRunNew keeps its own text, since the addition would give the same key
        // twice.
        if (std::string_view(c.field) == "_isRunNew") text = c.json;
        auto report = Engine::SettingsLoader::LoadText(text, "Tuning.json", t);
        EXPECT_TRUE(report.Loaded());
        // Exactly one error: the outer codecs must not report a problem again that an inner one
        // has reported.
        ASSERT_EQ(report.ErrorCount(), 1);
        const auto* issue = report.Find(c.field);
        ASSERT_NE(issue, nullptr) << report.Issues().front().Text();
        EXPECT_EQ(issue->file, "Tuning.json");
        EXPECT_NE(issue->Text().find("Tuning.json"), std::string::npos);
        EXPECT_NE(issue->Text().find(c.field), std::string::npos);
        // An untouched record supplies the expected fallbacks, so changing a default in Tuning
        // needs no change here.
        Tuning fresh;
        EXPECT_EQ(t._maxXP, fresh._maxXP);
        EXPECT_FLOAT_EQ(t._speedForward, fresh._speedForward);
        EXPECT_EQ(t._kind, fresh._kind);
        EXPECT_EQ(t._offset, fresh._offset);
        if (std::string_view(c.field) != "_isRunNew") {
            EXPECT_TRUE(t._isRunNew);
        }
    }
}

// "_maxXp" differs from "_maxXP" only in case, which shows that keys are matched exactly and that
// the correct one beside it still loads. "_cue.delay" shows that a nested record checks its own
// keys and reports them under the outer path.
TEST_F(SettingsLoaderTest, UnknownKeysAreWarnings) {
    Tuning t;
    auto report = Engine::SettingsLoader::LoadText(R"({"_maxXp": 4, "_cue": {"delay": 1}, "_maxXP": 7})",
                                                   "Tuning.json", t);
    EXPECT_TRUE(report.Loaded());
    EXPECT_EQ(report.ErrorCount(), 0);
    EXPECT_EQ(report.WarningCount(), 2);
    EXPECT_NE(report.Find("_maxXp"), nullptr);
    EXPECT_NE(report.Find("_cue.delay"), nullptr);
    EXPECT_EQ(t._maxXP, 7);
}

TEST_F(SettingsLoaderTest, MalformedDocumentsLeaveTheRecordAlone) {
    // The unclosed object, the empty text and the trailing word fail in the parser. The array and
    // the string are valid JSON and are refused afterwards because the top is not an object.
    for (const char* text : {"{\"_maxXP\": 4", "[1, 2]", "", "\"text\"", "{\"_maxXP\": 4} trailing"}) {
        SCOPED_TRACE(text);
        Tuning t;
        auto report = Engine::SettingsLoader::LoadText(text, "Broken.json", t);
        EXPECT_FALSE(report.Loaded());
        ASSERT_EQ(report.ErrorCount(), 1);
        EXPECT_NE(report.Issues()[0].Text().find("Broken.json"), std::string::npos);
        // The record is touched only after the whole text has parsed, so the 4 that stands before
        // the mistake is not applied.
        EXPECT_EQ(t._maxXP, 10);
    }
}

// Contains a list of its own type, which std::vector allows while Node is still incomplete. This
// lets the JSON alone decide how deep the recursion goes.
struct Node {
    int value = 0;
    std::vector<Node> children;
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, value);
        ENGINE_SETTINGS_FIELD(f, children);
    }
};

// Two hundred levels add two to the depth each, far past MAX_DEPTH. Reading stops at the first
// record beyond the limit, hence a single error, and the levels above it keep what they read.
TEST_F(SettingsLoaderTest, RecursiveRecordsHaveABoundedDepth) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += R"({"value": 1, "children": [)";
    for (int i = 0; i < 200; ++i) text += "]}";
    Node root;
    auto report = Engine::SettingsLoader::LoadText(text, "Tree.json", root);
    EXPECT_TRUE(report.Loaded());
    ASSERT_EQ(report.ErrorCount(), 1);
    EXPECT_NE(report.Issues()[0].message.find("nested too deeply"), std::string::npos);
    EXPECT_EQ(root.value, 1);
    ASSERT_EQ(root.children.size(), 1u);
}

// LoadFile names the report after the path, so even a file that could not be opened is identified
// in the issue.
TEST_F(SettingsLoaderTest, MissingFileIsAnErrorNamingIt) {
    Tuning t;
    auto report = Engine::SettingsLoader::LoadFile("/nonexistent/Tuning.json", t);
    EXPECT_FALSE(report.Loaded());
    ASSERT_EQ(report.ErrorCount(), 1);
    EXPECT_EQ(report.Issues()[0].file, "/nonexistent/Tuning.json");
}

}  // namespace
