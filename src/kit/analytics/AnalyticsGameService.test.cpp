/*
 * Runs the game service with four real receivers on top of recording back-ends, and compares the
 * text lines they produce with the expected ones. The parameterised cases cover which level
 * reports reach which back-end and what level ends up saved. The separate tests cover the timing
 * of the event, registration, reading the saved level back, and clashing or missing properties.
 * The recorders share one list, so the order of its lines is checked along with their content.
 */
#include "kit/analytics/AnalyticsGameService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDirectory.h"
#include "kit/analytics/AnalyticsManagerSettings.h"
#include "kit/analytics/AppMetricaAnalyticsGame.h"
#include "kit/analytics/AppsFlyerAnalyticsGame.h"
#include "kit/analytics/FirebaseAnalyticsGame.h"
#include "kit/analytics/RecordingAnalytics.h"
#include "kit/analytics/ZeptrixGame.h"
#include "kit/core/Orvant.h"
#include "kit/core/Settings.h"

using namespace OrvantSDK;

namespace {
// Shared by the recorders of a test, in the order they were called. It lives at file scope so that
// the static Backend can hand it out.
std::vector<std::string> sent;

class GameAnalyticsTest : public Testing::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The list outlives each fixture, so lines from an earlier test would otherwise show up in
        // the next one's comparison.
        sent.clear();
    }
    // The game service with the four back-ends' receivers, as their installers register them.
    std::shared_ptr<AnalyticsGameService> MakeService(bool legacy) {
        auto& locator = Orvant::ServiceLocator();
        // Bound before ResolveDependencies, which looks the settings up; the legacy flag of the
        // case reaches the service this way.
        locator.Bind<IAnalyticsManagerSettings>().FromInstance(
            std::make_shared<AnalyticsManagerSettings>(false, legacy, 30.0f, nullptr));
        auto service = std::make_shared<AnalyticsGameService>();
        service->ResolveDependencies(locator);
        // Registration order fixes the order of the expected lines: Zeptrix, AppMetrica, Firebase,
        // AppsFlyer. The service owns the receivers, so they are given a plain pointer back to it.
        service->AddAnalyticsGame(std::make_shared<ZeptrixGame>(service.get(), Backend("Zeptrix")));
        service->AddAnalyticsGame(
            std::make_shared<AppMetricaAnalyticsGame>(service.get(), Backend("AppMetrica")));
        service->AddAnalyticsGame(
            std::make_shared<FirebaseAnalyticsGame>(service.get(), Backend("Firebase")));
        service->AddAnalyticsGame(
            std::make_shared<AppsFlyerAnalyticsGame>(service.get(), Backend("AppsFlyer")));
        return service;
    }
    static std::shared_ptr<IAnalytics> Backend(const char* name) {
        return std::make_shared<Testing::RecordingAnalytics>(sent, name);
    }
};

// One row of the table: the reports to make, the lines expected from all back-ends together, and
// the level that must be saved afterwards. A savedLevel of 0 stands for no win, as 0 is also the
// default when the key is absent.
struct LevelCase {
    const char* what;
    bool legacy;
    std::function<void(IAnalyticsGame&)> reports;
    std::vector<std::string> expected;
    int savedLevel;
};

// GoogleTest finds this overload by argument type and prints the sentence for a case instead of
// its raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.what;
}

class LevelReportsTest : public GameAnalyticsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelReportsTest, ReachEachServiceByItsRules) {
    auto& c = GetParam();
    auto service = MakeService(c.legacy);
    // Created after the service is set up, so only what the reports themselves log is counted.
    Engine::Testing::LogCapture log;
    c.reports(*service);
    EXPECT_EQ(sent, c.expected);
    // Both the service's value and the store are compared, so a level that was cached but not
    // written would fail here.
    EXPECT_EQ(service->LastNotifiedLevelCompleteValue(), c.savedLevel);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AnalyticsGameService::CurrentNotifiedLevelCompletePrefsKey, 0),
              c.savedLevel);
    EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

// Builds the JSON text both general back-ends are expected to send when there are no extra
// properties. Level(5) gives level_number 5 with level_id "5", and Level(-3, "x") keeps the given
// id. The id goes in unescaped, so it must not contain quotes.
std::string Level(int level, const char* id = nullptr) {
    return "{\"level_number\":" + std::to_string(level) + ",\"level_id\":\"" +
           (id ? id : std::to_string(level).c_str()) + "\"}";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelReportsTest,
    ::testing::Values(
        LevelCase{
            "a start reaches Zeptrix and AppMetrica for any level",
            false,
            [](IAnalyticsGame& g) {
                g.NotifyLevelStart(5, "5", nullptr);
                // The empty id is expected to come out as "0", the level number as text, which is
                // what Level(0) builds.
                g.NotifyLevelStart(0, "", nullptr);
                g.NotifyLevelStart(-3, "x", nullptr);
            },
            {"Zeptrix: game_start_level " + Level(5), "AppMetrica: game_start_level " + Level(5),
             "Zeptrix: game_start_level " + Level(0), "AppMetrica: game_start_level " + Level(0),
             "Zeptrix: game_start_level " + Level(-3, "x"), "AppMetrica: game_start_level " + Level(-3, "x")},
            0},
        LevelCase{
            "wins: every fifth level up to 30 reaches Firebase and AppsFlyer",
            false,
            [](IAnalyticsGame& g) {
                // The extra property follows the level fields in the general event, but is the
                // whole content of the milestone event. Without extras the milestone's parameters
                // are null, not an empty object.
                PropertyMap extra{{"mode", "boss"}};
                g.NotifyLevelCompleted(5, "5", true, &extra);
                // 6 is not a multiple of five, so only two lines follow. 30 is the last milestone:
                // 35 divides by five too, yet brings no Firebase or AppsFlyer line. It is still
                // saved, as saving does not depend on milestones.
                g.NotifyLevelCompleted(6, "6", true, nullptr);
                g.NotifyLevelCompleted(30, "30", true, nullptr);
                g.NotifyLevelCompleted(35, "35", true, nullptr);
            },
            {R"(Zeptrix: game_complete_level {"level_number":5,"level_id":"5","mode":"boss"})",
             R"(AppMetrica: game_complete_level {"level_number":5,"level_id":"5","mode":"boss"})",
             R"(Firebase: af_level_achieved5 {"mode":"boss"})",
             R"(AppsFlyer: af_level_achieved5 {"mode":"boss"})", "Zeptrix: game_complete_level " + Level(6),
             "AppMetrica: game_complete_level " + Level(6), "Zeptrix: game_complete_level " + Level(30),
             "AppMetrica: game_complete_level " + Level(30), "Firebase: af_level_achieved30 null",
             "AppsFlyer: af_level_achieved30 null", "Zeptrix: game_complete_level " + Level(35),
             "AppMetrica: game_complete_level " + Level(35)},
            35},
        LevelCase{"a failure reaches only Zeptrix and AppMetrica and keeps the saved level",
                  false,
                  [](IAnalyticsGame& g) {
                      g.NotifyLevelCompleted(4, "4", true, nullptr);
                      // Level 10 would be a milestone if won. As a failure it sends
                      // game_fail_level to two back-ends and leaves the 4 from the line above.
                      g.NotifyLevelCompleted(10, "10", false, nullptr);
                  },
                  {"Zeptrix: game_complete_level " + Level(4), "AppMetrica: game_complete_level " + Level(4),
                   "Zeptrix: game_fail_level " + Level(10), "AppMetrica: game_fail_level " + Level(10)},
                  4},
        LevelCase{
            "legacy off: a level already saved is not sent again; a lower win lowers the saved level",
            false,
            [](IAnalyticsGame& g) {
                // The first win finds 0 saved, sends the milestone and saves 10. The second finds
                // 10 already there and sends none. The win at 5 is a multiple of five but lies
                // below the saved 10, so it sends none either, and then 5 replaces 10.
                g.NotifyLevelCompleted(10, "10", true, nullptr);
                g.NotifyLevelCompleted(10, "10", true, nullptr);
                g.NotifyLevelCompleted(5, "5", true, nullptr);
            },
            {"Zeptrix: game_complete_level " + Level(10), "AppMetrica: game_complete_level " + Level(10),
             "Firebase: af_level_achieved10 null", "AppsFlyer: af_level_achieved10 null",
             "Zeptrix: game_complete_level " + Level(10), "AppMetrica: game_complete_level " + Level(10),
             "Zeptrix: game_complete_level " + Level(5), "AppMetrica: game_complete_level " + Level(5)},
            5},
        LevelCase{
            "legacy on: a level already saved is sent again",
            true,
            [](IAnalyticsGame& g) {
                // The same two wins as above but with the legacy flag set: the second finds 10
                // saved and still sends both milestone lines, making eight lines in all.
                g.NotifyLevelCompleted(10, "10", true, nullptr);
                g.NotifyLevelCompleted(10, "10", true, nullptr);
            },
            {"Zeptrix: game_complete_level " + Level(10), "AppMetrica: game_complete_level " + Level(10),
             "Firebase: af_level_achieved10 null", "AppsFlyer: af_level_achieved10 null",
             "Zeptrix: game_complete_level " + Level(10), "AppMetrica: game_complete_level " + Level(10),
             "Firebase: af_level_achieved10 null", "AppsFlyer: af_level_achieved10 null"},
            10},
        LevelCase{"a continue always reaches Zeptrix and AppMetrica; a blank id becomes the level",
                  false,
                  [](IAnalyticsGame& g) {
                      // An id of spaces counts as blank, just like the empty one below, and is
                      // expected as "7".
                      g.NotifyLevelContinue(7, "   ", nullptr);
                      g.NotifyLevelStart(10, "", nullptr);
                  },
                  {"Zeptrix: game_continue_level " + Level(7), "AppMetrica: game_continue_level " + Level(7),
                   "Zeptrix: game_start_level " + Level(10), "AppMetrica: game_start_level " + Level(10)},
                  0}));

// The subscriber notes how many lines exist at each raise, so an event raised before the last
// receiver had sent would record a smaller number.
TEST_F(GameAnalyticsTest, EveryLevelReportRaisesOnceAfterAllReceiversAndScreenEventsDoNot) {
    auto service = MakeService(false);
    std::vector<size_t> sentWhenRaised;
    auto subscription = service->OnAnyEventSent().Subscribe([&] { sentWhenRaised.push_back(sent.size()); });
    service->NotifyLevelStart(3, "3", nullptr);  // two receivers send
    service->NotifyLevelCompleted(3, "3", false, nullptr);
    service->NotifyLevelContinue(3, "3", nullptr);
    service->SendScreenShow("store", 3, nullptr);  // not a level report
    service->NotifyLevelCompleted(7, "7", true, nullptr);
    // Start, failure and continue add two lines each: 2, 4, 6. The screen event adds a seventh
    // line, from Zeptrix alone, without a raise. The win at 7 is no milestone, so it adds two more
    // and the raise sees 9.
    EXPECT_EQ(sentWhenRaised, (std::vector<size_t>{2, 4, 6, 9}));

    // Without receivers a report is lost but still raised.
    AnalyticsGameService bare;
    int raised = 0;
    auto bareSubscription = bare.OnAnyEventSent().Subscribe([&] { ++raised; });
    bare.NotifyLevelStart(1, "1", nullptr);
    EXPECT_EQ(raised, 1);

    // The service never registers itself or a receiver twice.
    auto receiver = std::make_shared<ZeptrixGame>(&bare, Backend("Zeptrix"));
    // The first call adds the receiver, the second finds the same pointer in the list, and the
    // third is refused because the argument is a game service, even though it is a different
    // instance.
    bare.AddAnalyticsGame(receiver);
    bare.AddAnalyticsGame(receiver);
    bare.AddAnalyticsGame(service);
    EXPECT_EQ(bare.Receivers().size(), 1u);
}

TEST_F(GameAnalyticsTest, SavedLastCompletedLevelIsReadOnceAndSurvivesARestart) {
    // Written before the service first reads the level, because later reads come from its cache.
    // The win at 20 then equals the saved level, while 25 lies above it and sends the milestone.
    Engine::PlayerPrefs::SetInt(AnalyticsGameService::CurrentNotifiedLevelCompletePrefsKey, 20);
    auto service = MakeService(false);
    service->NotifyLevelCompleted(20, "20", true, nullptr);  // already saved: no milestone
    service->NotifyLevelCompleted(25, "25", true, nullptr);
    EXPECT_EQ(sent,
              (std::vector<std::string>{
                  "Zeptrix: game_complete_level " + Level(20), "AppMetrica: game_complete_level " + Level(20),
                  "Zeptrix: game_complete_level " + Level(25), "AppMetrica: game_complete_level " + Level(25),
                  "Firebase: af_level_achieved25 null", "AppsFlyer: af_level_achieved25 null"}));
    // A new instance starts with nothing cached, so the 25 can only come from the store that the
    // first service wrote to.
    AnalyticsGameService restarted;
    EXPECT_EQ(restarted.LastNotifiedLevelCompleteValue(), 25);
}

TEST_F(GameAnalyticsTest, ExtraPropertiesNeverReplaceTheLevelOnesAndScreenEventsWarnWithoutALevel) {
    auto service = MakeService(false);
    Engine::Testing::LogCapture log;
    // level_id clashes with the level's own field and is dropped with an error, while skin is
    // kept. Two receivers build the start event, so the error is expected twice, once under each
    // name.
    PropertyMap extra{{"level_id", "other"}, {"skin", "red"}};
    service->NotifyLevelStart(2, "a", &extra);
    // The screen key clashes as well and the call's own name wins, but no log line is expected for
    // it. The other key, from, gets through.
    PropertyMap screenExtra{{"screen", "other"}, {"from", "menu"}};
    // A win or lose screen without a level is still sent, just without level_number, and logs a
    // warning. The store screen below passes its level and logs none.
    service->SendScreenShow("win", std::nullopt, &screenExtra);
    service->SendScreenShow("store", 4, nullptr);
    service->SendScreenAction("lose", "try_again", std::nullopt, nullptr);
    // With extras present the level number comes last, after from; the comparison is on text, so
    // this order matters.
    service->SendScreenAction("store", "close", 9, &screenExtra);
    EXPECT_EQ(
        sent,
        (std::vector<std::string>{
            R"(Zeptrix: game_start_level {"level_number":2,"level_id":"a","skin":"red"})",
            R"(AppMetrica: game_start_level {"level_number":2,"level_id":"a","skin":"red"})",
            R"(Zeptrix: screen_show {"screen":"win","from":"menu"})",
            R"(Zeptrix: screen_show {"screen":"store","level_number":4})",
            R"(Zeptrix: screen_action {"screen":"lose","action":"try_again"})",
            R"(Zeptrix: screen_action {"screen":"store","action":"close","from":"menu","level_number":9})"}));
    // Keeps warnings and errors only, in the order logged: the two clashes from the start event,
    // then one warning for each screen call that lacked a level.
    std::vector<std::string> problems;
    for (auto& line : log.Lines())
        if (line.level >= Engine::LogLevel::Warning) problems.push_back(line.text);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "Orvant:E: ZeptrixGame already contain key level_id",
                            "Orvant:E: AppMetricaAnalyticsGame already contain key level_id",
                            "Orvant:W: SendScreenShow: Please pass level argument for win screen!",
                            "Orvant:W: SendScreenAction: Please pass level argument for lose screen!"}));
}
}  // namespace
