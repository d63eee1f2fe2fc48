/*
 * Checks the kit logger by what reaches the engine log, captured through a sink, and by its trace
 * lines. One table covers line format, colour, level filtering and event properties. The other
 * tests cover the level taken from the settings, the trace, an unsupported level and colour
 * conversion.
 */
#include "kit/core/Logger.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "kit/core/LogColor.h"
#include "kit/core/LoggingSettings.h"
#include "kit/core/ServiceLocator.h"

using namespace OrvantSDK;

namespace {
// Stores each engine log line as its level name, a space and the text, so that tests can compare
// plain strings.
class LoggerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            lines.push_back(std::string(Engine::Log::LevelName(level)) + " " + std::string(text));
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be removed before the fixture and its
        // vector are destroyed.
        Engine::Log::RemoveSink(_sink);
        EngineTest::TearDown();
    }
    std::vector<std::string> lines;

private:
    int _sink = 0;
};
}  // namespace

TEST_F(LoggerTest, FormatAndLevelFilter) {
    // One row: the logger's level, the calls to make and the full list of lines in order, so an
    // extra line fails the test as much as a missing one.
    struct Case {
        LogLevel level;
        std::function<void(Logger&)> write;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {LogLevel::Info,
         [](Logger& l) { l.LogInfo("Start OrvantSDK initialization"); },
         {"info Orvant:I: Start OrvantSDK initialization"}},
        {LogLevel::Info, [](Logger& l) { l.LogWarning("careful"); }, {"warning Orvant:W: careful"}},
        {LogLevel::Info,
         [](Logger& l) { l.LogError("broken", LogColor::Red); },
         {"error <color=#FF0000>Orvant:E: broken</color>"}},
        // The release default: Info lines and events are dropped.
        {LogLevel::Warning,
         [](Logger& l) {
             // Info and events (0) are below Warning (1), so only the last two calls leave a line.
             l.LogInfo("hidden");
             l.LogEvent("Zeptrix", "level_start", nlohmann::ordered_json{{"level", 1}});
             l.LogWarning("shown");
             l.LogError("shown too");
         },
         {"warning Orvant:W: shown", "error Orvant:E: shown too"}},
        {LogLevel::Error,
         [](Logger& l) {
             // Warning (1) is below Error (2), so one line remains.
             l.LogWarning("silenced");
             l.LogError("kept");
         },
         {"error Orvant:E: kept"}},
        {LogLevel::Info,
         [](Logger& l) {
             // No properties and an empty object must give the same form, with nothing after the
             // event name.
             l.LogEvent("Firebase", "app_open");
             l.LogEvent("Firebase", "empty", nlohmann::ordered_json::object());
             // The ordered type keeps insertion order, which the expected text relies on; plain
             // nlohmann::json would sort the keys.
             nlohmann::ordered_json props;
             // The quotes inside the value must come out escaped.
             props["name"] = "a \"b\"";
             props["n"] = 3;
             props["on"] = true;
             // These elements are not key-value pairs, so the braces make a JSON array.
             props["list"] = {1, 2};
             l.LogEvent("Zeptrix", "level_start", props);
             // A map is accepted in place of JSON and is written as an object.
             l.LogEvent("AppsFlyer", "typed", std::map<std::string, int>{{"coins", 5}});
         },
         {"info Orvant:I: Firebase: app_open", "info Orvant:I: Firebase: empty",
          R"(info Orvant:I: Zeptrix: level_start: {"name":"a \"b\"","n":3,"on":true,"list":[1,2]})",
          R"(info Orvant:I: AppsFlyer: typed: {"coins":5})"}},
    };
    for (const auto& c : cases) {
        // The rows share one fixture, so lines from the previous row have to go first.
        lines.clear();
        Logger logger(c.level);
        c.write(logger);
        EXPECT_EQ(lines, c.expected);
    }
}

TEST_F(LoggerTest, LevelComesFromTheLoggingSettingsAndKitLinesAreTraced) {
    ServiceLocator locator;
    auto settings = std::make_shared<LoggingSettings>();
    locator.Bind<LoggingSettings>().FromInstance(settings);
    // A logger built by hand gets no injection from the locator, so the test calls
    // ResolveDependencies itself.
    Logger fromDefaults;
    fromDefaults.ResolveDependencies(locator);
    EXPECT_EQ(fromDefaults.LogLevel(), LogLevel::Warning);

    // The change comes after the first logger has read its level, so a second logger is needed to
    // see it.
    settings->SetReleaseBuildLogLevel(LogLevel::Info);
    Logger fromInfo;
    fromInfo.ResolveDependencies(locator);
    EXPECT_EQ(fromInfo.LogLevel(), LogLevel::Info);
    // Info is below Warning, which is the condition for verbose vendor logging.
    EXPECT_TRUE(settings->IsExternalSdkInfoLogEnabled());

    fromInfo.LogInfo("hello");
    auto kit = Driver().TraceOf("kit");
    // The "hello" line is the only one this test sends through a kit logger.
    ASSERT_EQ(kit.size(), 1u);
    EXPECT_EQ(kit[0]["level"], "info");
    EXPECT_EQ(kit[0]["text"], "Orvant:I: hello");
}

TEST_F(LoggerTest, UnsupportedLevelIsAnError) {
    Logger logger(LogLevel::Info);
    // 7 matches no case in the switch, so it throws although it is above the logger's level.
    EXPECT_THROW(logger.Log(LogLevel(7), "x"), std::out_of_range);
    // Half of 255 is 127.5, expected to round to 128, or 80 in hex; the alpha of 0.2 leaves no
    // digits.
    EXPECT_EQ(LogColor::ColorToHex(Engine::Color(1.0f, 0.5f, 0.0f, 0.2f)), "#FF8000");
}
