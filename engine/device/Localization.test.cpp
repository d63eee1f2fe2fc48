/*
 * Checks how languages are listed, chosen and stored, how terms are translated, and what happens
 * when a term or a file is bad. The fixture writes small tables into a folder of its own, points
 * the content path at it and collects log lines of warning level and above, so the tests can count
 * messages as well as results. Tests that need damaged files overwrite the fixture's tables before
 * the code under test reads them. The last test does without the fixture and compares the shipped
 * tables with the English one.
 */
#include "engine/device/Localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/SettingsLoader.h"
#include "engine/core/Application.h"
#include "engine/device/LocalizedString.h"
#include "engine/device/StringFormat.h"
#include "engine/testing/EngineTest.h"

namespace {

// Gives each test its own content folder and log capture. The content path and the log sink are
// shared with the rest of the process, so TearDown must put both back.
class LocalizationTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The test's name is part of the folder name, so two tests of this fixture do not write to
        // the same place.
        _dir = std::filesystem::temp_directory_path() /
               ("jolvo_l10n_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left, since an old table would
        // change the results.
        std::filesystem::remove_all(_dir);
        _keepContent = Engine::Application::ContentPath();
        Engine::Application::SetContentPath(_dir.string());
        // The raw string uses the delimiter j because "Chinese (Simplified)" contains a bracket
        // followed by a quote, which would end a plain raw string there.
        Write("languages.json", R"j({"languages": [
            {"name": "English", "code": "en"},
            {"name": "Japan", "code": "ja", "enabled": false},
            {"name": "Chinese (Simplified)", "code": "zh-Hans"},
            {"name": "Evil", "code": "../evil"}]})j");
        // "Count" is a number on purpose: it is the entry that has to be skipped with a warning.
        Write("en.json", R"({"Level {0}": "Level {0}", "Hello": "Hello", "Count": 3})");
        Write("zh-Hans.json", R"({"Level {0}": "第{0}关", "Hello": "你好"})");
        // The sink captures this, so it must be removed before the fixture goes.
        _sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Warning) _lines.emplace_back(text);
        });
    }
    void TearDown() override {
        Engine::Log::RemoveSink(_sink);
        Engine::Application::SetContentPath(_keepContent);
        std::filesystem::remove_all(_dir);
        EngineTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(_dir / "localization");
        std::ofstream(_dir / "localization" / name) << text;
    }
    // Counts the captured lines that contain the part; each comparison adds 0 or 1.
    int LinesWith(std::string_view part) const {
        int n = 0;
        for (auto& l : _lines) n += l.find(part) != std::string::npos;
        return n;
    }

    std::filesystem::path _dir;
    std::string _keepContent;
    std::vector<std::string> _lines;
    int _sink = 0;
};

TEST_F(LocalizationTest, ListsEnabledLanguagesAndTranslates) {
    // Japan is disabled and so missing here, while AllLanguages below still counts it: English,
    // Japan and Chinese make 3.
    EXPECT_EQ(Engine::Localization::Languages(),
              (std::vector<std::string>{"English", "Chinese (Simplified)"}));
    EXPECT_EQ(Engine::Localization::AllLanguages().size(), 3u);  // the unsafe code is refused with an error
    // The number is the entry's place in the list counted from 0: English 0, Japan 1, Chinese 2,
    // and the refused entry 3.
    EXPECT_EQ(LinesWith("language 3"), 1);
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Engine::Localization::CurrentLanguageIndex(), 0);
    EXPECT_EQ(Engine::Localization::Translate("Hello"), "Hello");
    EXPECT_EQ(LinesWith("'Count'"), 1);  // a term that is not a text is skipped with a warning

    ASSERT_TRUE(Engine::Localization::SetCurrentLanguage("Chinese (Simplified)"));
    EXPECT_EQ(Engine::Localization::Translate("Hello"), "你好");
    // The term is the whole pattern, placeholder included, so it is translated first and filled in
    // afterwards: "第{0}关" with 7 gives "第7关". Formatting first would look up "Level 7", which no
    // table has.
    EXPECT_EQ(Engine::StringFormat::Format(Engine::Localization::Translate("Level {0}"), 7), "第7关");
    EXPECT_EQ(Engine::LocalizedString("Hello").ToString(), "你好");

    // A localised text in a settings record is its term.
    struct Praise {
        std::vector<Engine::LocalizedString> _praiseText;
        void DeclareFields(Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, _praiseText); }
    } praise;
    auto report =
        Engine::SettingsLoader::LoadText(R"({"_praiseText": ["Hello", "Missing"]})", "Praise.json", praise);
    // A term without a translation is no loading error: the codec only stores the string, and the
    // lookup waits until ToString.
    EXPECT_FALSE(report.HasErrors());
    ASSERT_EQ(praise._praiseText.size(), 2u);
    EXPECT_EQ(praise._praiseText[0].ToString(), "你好");
    EXPECT_EQ(praise._praiseText[1].ToString(), "Missing");
}

// The same missing term is asked for twice, to show that the warning is given once per term and
// not once per lookup.
TEST_F(LocalizationTest, MissingTermGivesTheTermAndOneWarning) {
    EXPECT_EQ(Engine::Localization::Translate("Goodbye"), "Goodbye");
    EXPECT_EQ(Engine::Localization::Translate("Goodbye"), "Goodbye");
    EXPECT_EQ(LinesWith("'Goodbye'"), 1);
    EXPECT_EQ(Engine::Localization::Translate(""), "");
}

// Follows the chosen language through a pair of read and write callbacks that stand for saved
// settings. The write counter shows when something is really saved.
TEST_F(LocalizationTest, CurrentLanguageGoesThroughTheLanguageStore) {
    std::string stored = "Chinese (Simplified)";
    int writes = 0;
    Engine::Localization::SetLanguageStore([&] { return stored; },
                                           [&](const std::string& v) {
                                               stored = v;
                                               ++writes;
                                           });
    // Nothing has been chosen in this test yet, so the name can only come from the read callback.
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "Chinese (Simplified)");

    std::vector<std::string> changes;
    auto sub =
        Engine::Localization::LanguageChanged().Subscribe([&](std::string l) { changes.push_back(l); });
    EXPECT_TRUE(Engine::Localization::SetCurrentLanguageIndex(0));
    EXPECT_EQ(stored, "English");
    EXPECT_EQ(writes, 1);
    // One successful choice gives one write and one event, which carries the language's name.
    EXPECT_EQ(changes, std::vector<std::string>{"English"});

    // Unknown, disabled or out-of-range choices change nothing.
    EXPECT_FALSE(Engine::Localization::SetCurrentLanguage("Klingon"));
    EXPECT_FALSE(Engine::Localization::SetCurrentLanguage("Japan"));
    // Indexes count enabled languages only: English is 0 and Chinese is 1, so 2 is out of range
    // although AllLanguages has three entries.
    EXPECT_FALSE(Engine::Localization::SetCurrentLanguageIndex(2));
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(writes, 1);

    // A stored language that is no longer offered falls back to the first one.
    stored = "Japan";
    Engine::Localization::SetLanguageStore([&] { return stored; }, [&](const std::string& v) { stored = v; });
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, DamagedFilesAreLoggedAndLeaveTermsUntranslated) {
    Write("zh-Hans.json", R"({"Hello": )");
    // Choosing the language succeeds although its table cannot be parsed: the choice rests on
    // languages.json, not on the table.
    ASSERT_TRUE(Engine::Localization::SetCurrentLanguage("Chinese (Simplified)"));
    EXPECT_EQ(Engine::Localization::Translate("Hello"), "Hello");
    // At least one line has to name the file; the exact number is left open.
    EXPECT_GE(LinesWith("zh-Hans.json"), 1);

    Write("languages.json", "[1, 2");
    // The list was already read from the intact file above, so Reset has to come between the
    // rewrite and the next reads.
    Engine::Localization::Reset();
    EXPECT_TRUE(Engine::Localization::Languages().empty());
    // With no languages there is no first one to fall back to, so the name is empty, and terms
    // still come back as themselves.
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "");
    EXPECT_EQ(Engine::Localization::Translate("Hello"), "Hello");
    EXPECT_GE(LinesWith("languages.json"), 1);
}

// The shipped tables: every enabled language has a table with exactly the English terms.
TEST(ShippedLocalization, EveryLanguageHasEveryTerm) {
    // The folder comes from the environment or is "content" relative to the working directory, so
    // without the variable the test depends on where it is started.
    const char* env = std::getenv("JOLVO_CONTENT_DIR");
    std::string folder = std::string(env ? env : "content") + "/localization/";
    auto read = [](const std::string& path) {
        Engine::SettingsReport report(path);
        std::string text;
        Engine::SettingsJson json;
        // EXPECT is used because the ASSERT macros return without a value, which a lambda
        // returning JSON does not allow. Execution therefore goes on after a failure, and the
        // callers check the size or type of what they get.
        EXPECT_TRUE(Engine::SettingsLoader::ReadFile(path, text, report) &&
                    Engine::SettingsLoader::Parse(text, json, report))
            << path;
        return json;
    };
    // The auto without a reference makes a copy, which is needed because the document returned by
    // read is gone at the end of this statement.
    auto languages = read(folder + "languages.json")["languages"];
    ASSERT_GE(languages.size(), 2u);
    auto english = read(folder + "en.json");
    ASSERT_TRUE(english.is_object());
    // The "enabled" flag is not looked at here, so a disabled language needs a complete table too.
    // English is compared with itself, which still checks that its values are texts.
    for (auto& language : languages) {
        auto table = read(folder + language["code"].get<std::string>() + ".json");
        SCOPED_TRACE(language["name"].get<std::string>());
        ASSERT_TRUE(table.is_object());
        for (auto it = english.begin(); it != english.end(); ++it)
            EXPECT_TRUE(table.contains(it.key())) << it.key();
        // The first loop finds terms the table lacks; this one finds terms English does not have
        // and values that are not texts.
        for (auto it = table.begin(); it != table.end(); ++it) {
            EXPECT_TRUE(english.contains(it.key())) << it.key();
            EXPECT_TRUE(it->is_string()) << it.key();
        }
    }
}

}  // namespace
