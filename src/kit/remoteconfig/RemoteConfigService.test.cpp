/*
 * Drives the service against RemoteConfigServer, which is given a profile of values or a failure
 * and records the calls it receives. Answers take effect as frames are stepped, so the tests
 * alternate WaitForAnswers with StepFrame. Outcomes are read from the raise counter, the kit's
 * captured log lines and the recorded calls.
 */
#include "kit/remoteconfig/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/vendor/RemoteConfigServer.h"
#include "kit/core/Orvant.h"
#include "kit/remoteconfig/RemoteConfigDefaults.h"

using namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig;
using Engine::Vendor::RemoteConfigProfile;
using Engine::Vendor::RemoteConfigServer;

namespace {

class RemoteConfigServiceTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        OrvantSDK::Orvant::ResetStatics();
        RemoteConfigService::ResetStatics();
        // The tests compare lines marked Orvant:I:, so info output has to be on.
        OrvantSDK::Orvant::Logger()->SetLogLevel(OrvantSDK::LogLevel::Info);
        // Subscribed after RemoteConfigService::ResetStatics, which clears the event's listeners;
        // the other way round the counter would stay at 0.
        _initialized = RemoteConfigService::OnInitialized().Subscribe([this] { ++_raised; });
    }
    void TearDown() override {
        // The service is reset while the engine is still up, so an answer left over from a test
        // finds a newer generation and is dropped.
        RemoteConfigService::ResetStatics();
        OrvantSDK::Orvant::ResetStatics();
        EngineTest::TearDown();
    }
    // Starts on the ready event and steps until every answer has arrived.
    void Run(const RemoteConfigService::Defaults& defaults) {
        // Calls the overload that takes defaults, so neither a ready event nor the defaults asset
        // takes part.
        RemoteConfigService::Initialize(defaults);
        // A full start needs three answers in a row (defaults, fetch, activation), and each is
        // requested only after the one before has been handled. Ten rounds leave room to spare.
        for (int i = 0; i < 10; ++i) {
            RemoteConfigServer::WaitForAnswers();
            StepFrame();
        }
    }
    std::vector<std::string> KitLines() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test that leaves out lines not written by the kit.
        for (auto& line : _log.Lines())
            if (line.text.rfind("Orvant:", 0) == 0) out.push_back(line.text);
        return out;
    }

    Engine::Testing::LogCapture _log;
    Engine::Subscription _initialized;
    int _raised = 0;
};

TEST_F(RemoteConfigServiceTest, FetchedValuesAreActivatedAnnouncedOnceAndLoggedEscaped) {
    RemoteConfigProfile profile;
    // The note holds a line break and a control byte, to exercise both the named and the numeric
    // escapes of Printable.
    profile.firebase = {{"boss_fight_change_period", "3"}, {"instant_start", "true"}, {"note", "a\nb\x01"}};
    RemoteConfigServer::SetProfile(profile);
    Engine::Event<> ready;
    RemoteConfigService::WaitFor(ready);
    ready.Invoke();
    ready.Invoke();  // only the first raise starts it
    for (int i = 0; i < 10; ++i) {
        RemoteConfigServer::WaitForAnswers();
        StepFrame();
    }
    EXPECT_EQ(_raised, 1);
    EXPECT_EQ(RemoteConfigServer::Calls("FirebaseRemoteConfig", "FetchAsync").size(), 1u);
    EXPECT_EQ(RemoteConfigService::GetLong("boss_fight_change_period"), 3);
    EXPECT_DOUBLE_EQ(RemoteConfigService::GetDouble("boss_fight_change_period"), 3.0);
    EXPECT_TRUE(RemoteConfigService::GetBool("instant_start"));
    // The profile has no such key, so the value can only have come from the asset.
    EXPECT_EQ(RemoteConfigService::GetString("meta_expensive"), "false");  // a default
    EXPECT_TRUE(RemoteConfigService::HasKey("meta_expensive"));
    EXPECT_FALSE(RemoteConfigService::HasKey("unknown"));
    // The bytes are the characters of the stored text, not a one-byte flag.
    EXPECT_EQ(RemoteConfigService::GetBytes("instant_start"), (std::vector<uint8_t>{'t', 'r', 'u', 'e'}));

    auto lines = KitLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Orvant:I: Initialize Firebase RemoteConfig");
    EXPECT_EQ(lines[1], "Orvant:I: [RemoteConfig] Defaults are setted");
    EXPECT_EQ(lines[2], "Orvant:I: [RemoteConfig] Fetching is completed");
    // Only the beginning is compared, because the rest of the line is the fetch time.
    EXPECT_EQ(
        lines[3].rfind("Orvant:I: [RemoteConfig] Remote data loaded and ready for use. Last fetch time ", 0),
        0u)
        << lines[3];
    // One line: every current value in key order, the asset's defaults included, control characters escaped.
    const std::string& values = lines[4];
    EXPECT_EQ(values.rfind("Orvant:I: [RemoteConfig] Current values:\nab_group: \n", 0), 0u) << values;
    EXPECT_NE(values.find("\nboss_fight_change_period: 3\n"), std::string::npos) << values;
    // Matching three neighbouring rows in one search also proves the order: the fetched note sits
    // between two defaults.
    EXPECT_NE(values.find("\nmeta_expensive: false\nnote: a\\nb\\u0001\noptional_meta_tutor: false\n"),
              std::string::npos)
        << values;
    EXPECT_EQ(values.back(), '\n');
}

// The defaults come only from the asset; activation with nothing changed still announces.
TEST_F(RemoteConfigServiceTest, NothingChangedStillAnnouncesOnce) {
    Run({});
    EXPECT_EQ(_raised, 1);
    // The server records whether the activation changed anything; the announcement must come even
    // when it did not.
    EXPECT_EQ(RemoteConfigServer::Calls("FirebaseRemoteConfig", "ActivateAsync").at(0).args.at(0),
              "unchanged");
    // With no values at all the list is its heading alone.
    EXPECT_EQ(KitLines().back(), "Orvant:I: [RemoteConfig] Current values:\n");
}

TEST_F(RemoteConfigServiceTest, AFailedFetchEndsTheRunWithoutAnnouncing) {
    struct Case {
        bool online;
        std::string failure, logged;
    };
    // The cases cover both error branches of the fetch: offline and throttled fetches complete
    // with a failure status, while a cancelled one does not complete.
    for (const Case& c :
         {Case{false, "", "Orvant:E: [RemoteConfig] Fetching failed (Failure) reason: Error"},
          Case{true, "Throttled", "Orvant:E: [RemoteConfig] Fetching failed (Failure) reason: Throttled"},
          Case{true, "Cancelled", "Orvant:E: [RemoteConfig] Fetching is not completed."}}) {
        SCOPED_TRACE(c.logged);
        RemoteConfigServer::Reset();
        RemoteConfigService::ResetStatics();
        _log.Clear();
        _raised = 0;
        // The reset above removed the listener that SetUp added, so each case has to subscribe
        // again.
        _initialized = RemoteConfigService::OnInitialized().Subscribe([this] { ++_raised; });
        Engine::Application::SetInternetReachability(
            c.online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                     : Engine::NetworkReachability::NotReachable);
        RemoteConfigProfile profile;
        profile.fetchFailure = c.failure;
        profile.firebase = {{"instant_start", "true"}};
        RemoteConfigServer::SetProfile(profile);
        // The default differs from the profile's "true", so reading "false" below shows that the
        // server's value was not taken over.
        Run({{"instant_start", "false"}});
        EXPECT_EQ(_raised, 0);
        auto lines = KitLines();
        // Start, defaults, error: the exact count also shows that nothing is logged after the
        // failure.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "Orvant:I: [RemoteConfig] Defaults are setted");
        EXPECT_EQ(lines[2], c.logged);
        EXPECT_EQ(RemoteConfigService::GetString("instant_start"), "false");
        EXPECT_TRUE(RemoteConfigServer::Calls("FirebaseRemoteConfig", "ActivateAsync").empty());
    }
}

TEST_F(RemoteConfigServiceTest, DuplicateDefaultKeysKeepTheFirstWithAWarning) {
    RemoteConfigDefaults asset;
    asset._pairs = {{"a", "1"}, {"b", "2"}, {"a", "3"}};
    auto defaults = asset.GetDefaults();
    // Asserted rather than expected, because the next check dereferences begin(), which an empty
    // map does not allow.
    ASSERT_EQ(defaults.size(), 2u);
    EXPECT_EQ(defaults.begin()->first, "a");
    EXPECT_EQ(defaults.at("a"), "1");
    EXPECT_EQ(KitLines(),
              (std::vector<std::string>{
                  "Orvant:W: [RemoteConfig] Duplicate default key a ignored, the first value is kept"}));
}

// A reset between the request and its answer drops the answer: no raise, no log lines after it.
TEST_F(RemoteConfigServiceTest, AResetDropsTheStartInProgress) {
    RemoteConfigService::Initialize({});
    // No frame is stepped since the request, so its answer is still outstanding when the
    // generation changes.
    RemoteConfigService::ResetStatics();
    // The start has already written its first line, which would otherwise fail the check for an
    // empty log.
    _log.Clear();
    for (int i = 0; i < 5; ++i) {
        RemoteConfigServer::WaitForAnswers();
        StepFrame();
    }
    EXPECT_EQ(_raised, 0);
    // The reset also removed the listener, so it is the empty log that shows the continuation was
    // dropped.
    EXPECT_TRUE(KitLines().empty());
}

}  // namespace
