/*
 * Checks CommonEvents through recording services that write each call they receive as a line of
 * text into one shared list. The fixture resets the kit around each test, and BindServices is
 * called by the tests themselves, so they can also run with nothing bound. One fixed batch of good
 * and bad calls is used both with and without services, which makes the two outcomes comparable.
 */
#include "kit/analytics/CommonEvents.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "kit/analytics/AnalyticsGameService.h"
#include "kit/analytics/JsonWriter.h"
#include "kit/core/Orvant.h"
#include "kit/core/Settings.h"

using namespace OrvantSDK;

namespace {
// Shared by both recorders, so it also shows the order of calls across services. It outlives a
// test and must be cleared in SetUp.
std::vector<std::string> calls;

// Bound directly as the heartbeat service, so a line from here shows exactly what CommonEvents
// passed on.
class RecordingHeartbeats : public IHeartbeatService {
public:
    void StartCollecting() override {}
    void AddCurrencyIncome(const std::string& name, float value) override {
        calls.push_back(fmt::format("income {} {}", name, value));
    }
    void AddCurrencyExpense(const std::string& name, float value) override {
        calls.push_back(fmt::format("expense {} {}", name, value));
    }
    void AddGameSpecificAction(const std::string& action, int count) override {
        calls.push_back(fmt::format("action {} {}", action, count));
    }
    void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats>) override {}
};

class RecordingGame : public IAnalyticsGame {
public:
    void NotifyLevelStart(int level, const std::string& id, const PropertyMap* data) override {
        // The map is written out as JSON only here, so this is the one call whose properties the
        // tests verify.
        calls.push_back(fmt::format("start {} {} {}", level, id, JsonWriter::Write(data)));
    }
    void NotifyLevelContinue(int level, const std::string& id, const PropertyMap*) override {
        calls.push_back(fmt::format("continue {} {}", level, id));
    }
    void NotifyLevelCompleted(int level, const std::string& id, bool completed, const PropertyMap*) override {
        calls.push_back(fmt::format("completed {} {} {}", level, id, completed));
    }
    void SendScreenShow(const std::string& screen, std::optional<int> level, const PropertyMap*) override {
        // A missing level is recorded as -1, which tells it apart from the levels used in these
        // tests.
        calls.push_back(fmt::format("show {} {}", screen, level.value_or(-1)));
    }
    void SendScreenAction(const std::string& screen, const std::string& action, std::optional<int> level,
                          const PropertyMap*) override {
        calls.push_back(fmt::format("action {} {} {}", screen, action, level.value_or(-1)));
    }
};

class CommonEventsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Drops the locator of an earlier test, so its services cannot be found through
        // CommonEvents' static caches, which hold them weakly.
        Orvant::ResetStatics();
        Settings::SetInstance(std::make_shared<Settings>());
        calls.clear();
    }
    void TearDown() override {
        Orvant::ResetStatics();
        EngineTest::TearDown();
    }
    // The services as the analytics module binds them, with recording stand-ins behind them.
    void BindServices() {
        auto& l = Orvant::ServiceLocator();
        l.Bind<IHeartbeatService>().FromInstance(std::make_shared<RecordingHeartbeats>());
        l.Bind<HeartbeatCurrentValues>().FromInstance(std::make_shared<HeartbeatCurrentValues>());
        // The real game service sits between CommonEvents and the recorder, so level and screen
        // calls are tested through its forwarding as well.
        auto game = std::make_shared<AnalyticsGameService>();
        game->AddAnalyticsGame(std::make_shared<RecordingGame>());
        l.Bind<IAnalyticsGameService>().FromInstance(game);
    }
    // Makes 17 calls: nine should reach a recorder, one registers a currency, and seven should be
    // dropped for a blank name, a missing getter or an amount not above zero.
    void CallEverything() {
        PropertyMap extra{{"k", 1}};
        CommonEvents::NotifyLevelStart(3, "id3", &extra);
        CommonEvents::NotifyLevelContinue(3, "id3");
        CommonEvents::NotifyLevelCompleted(3, "id3", false);
        CommonEvents::SendScreenShow("store");
        CommonEvents::SendScreenAction("win", "claim", 4);
        CommonEvents::AddCurrencyIncome("coins", 2.5f);
        CommonEvents::AddCurrencyIncome("coins", 0.0f);
        CommonEvents::AddCurrencyIncome("  ", 3.0f);
        CommonEvents::AddCurrencyExpense("dollars", 7.0f);
        CommonEvents::AddCurrencyExpense("dollars", -1.0f);
        CommonEvents::AddCurrencyExpense("", 1.0f);
        // Zero and negative counts are valid here, unlike for amounts; only the blank name two
        // lines down is refused.
        CommonEvents::SetGameSpecificAction("jump", 0);
        CommonEvents::SetGameSpecificAction("jump", -2);
        CommonEvents::SetGameSpecificAction("\t", 5);
        CommonEvents::AddCurrentCurrencyValue("coins", [] { return 10.0f; });
        // The nullptr becomes an empty std::function, which CommonEvents must refuse, as calling
        // it later would throw.
        CommonEvents::AddCurrentCurrencyValue("hammers", nullptr);
        CommonEvents::AddCurrentCurrencyValue(" ", [] { return 1.0f; });
    }
};

// Comparing the whole list proves both that the accepted calls arrive in order and that no refused
// one slipped in.
TEST_F(CommonEventsTest, ForwardsTheArgumentsUnchangedAndIgnoresBlankNamesAndNonPositiveAmounts) {
    BindServices();
    CallEverything();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"start 3 id3 {\"k\":1}", "continue 3 id3", "completed 3 id3 false",
                                        "show store -1", "action win claim 4", "income coins 2.5",
                                        "expense dollars 7", "action jump 0", "action jump -2"}));
    // Getters never pass through a recorder, so the store is inspected instead: of three
    // registrations only "coins" may remain.
    auto values = CommonEvents::HeartbeatCurrentValues();
    ASSERT_NE(values, nullptr);
    ASSERT_EQ(values->Values().size(), 1u);
    EXPECT_EQ(values->Values()[0].first, "coins");
}

// Runs the batch before anything is bound, then binds the services within the same test, so a
// cached failed lookup would make the second half fail.
TEST_F(CommonEventsTest, DoesNothingWhileAnalyticsIsNotSetUpAndFindsTheServicesOnceTheyAreBound) {
    Engine::Testing::LogCapture log;
    CallEverything();
    EXPECT_TRUE(calls.empty());
    // Counts entries from Warning upwards, so messages of lower levels do not fail the test.
    EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), 0);
    BindServices();
    CommonEvents::NotifyLevelCompleted(1, "", true);
    CommonEvents::SetGameSpecificAction("tap", 1);
    // The two spaces in "completed 1  true" surround an empty level id: ids are forwarded even
    // when blank, whereas blank names are dropped.
    EXPECT_EQ(calls, (std::vector<std::string>{"completed 1  true", "action tap 1"}));
}

// Three registrations are needed: the second must log the error and the third must stay silent.
TEST_F(CommonEventsTest, ARepeatedCurrencyNameKeepsTheFirstGetterAndIsLoggedOnce) {
    BindServices();
    Engine::Testing::LogCapture log;
    CommonEvents::AddCurrentCurrencyValue("coins", [] { return 1.0f; });
    CommonEvents::AddCurrentCurrencyValue("coins", [] { return 2.0f; });
    CommonEvents::AddCurrentCurrencyValue("coins", [] { return 3.0f; });
    // The reference remains valid after the temporary pointer is gone because the locator still
    // holds the store.
    auto& values = CommonEvents::HeartbeatCurrentValues()->Values();
    ASSERT_EQ(values.size(), 1u);
    // Each getter returns a different number, so calling the stored one shows which registration
    // was kept.
    EXPECT_FLOAT_EQ(values[0].second(), 1.0f);
    std::vector<std::string> errors;
    for (auto& line : log.Lines())
        if (line.level >= Engine::LogLevel::Warning) errors.push_back(line.text);
    // Comparing the full list checks the text and the count together: two repeats, one error.
    EXPECT_EQ(
        errors,
        (std::vector<std::string>{
            "Orvant:E: CommonEvents: currency coins is already registered; the first getter is kept."}));
}
}  // namespace
