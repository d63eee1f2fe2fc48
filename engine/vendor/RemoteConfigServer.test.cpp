#include "engine/vendor/RemoteConfigServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/device/DeviceProfile.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TempDirectory.h"
#include "engine/vendor/FirebaseRemoteConfig.h"
#include "engine/vendor/GameAnalyticsRemoteConfigs.h"

using namespace Engine::Vendor;

namespace {

class RemoteConfigServerTest : public Engine::Testing::EngineTest {};

// The answer is made on a worker thread and delivered on the main thread, in a frame after it came.
TEST_F(RemoteConfigServerTest, TheFetchAnswersOnTheMainThreadThroughTheQueue) {
    RemoteConfigProfile profile;
    profile.firebase = {{"instant_start", "true"}};
    RemoteConfigServer::SetProfile(profile);
    auto& config = FirebaseRemoteConfig::DefaultInstance();
    // "instant_start" has both a default and a remote value while "gift" has only a default, so
    // the later reads can tell the sources apart.
    config.SetDefaultsAsync({{"instant_start", "false"}, {"gift", "5"}}, {});
    const auto mainThread = std::this_thread::get_id();
    int answers = 0;
    config.FetchAsync(0.0, [&](const TaskResult& task) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_TRUE(task.IsCompleted);
        EXPECT_FALSE(task.IsFaulted);
        ++answers;
    });
    RemoteConfigServer::WaitForAnswers();
    // WaitForAnswers guarantees only that the answer is queued; the callback needs the frame that
    // follows.
    EXPECT_EQ(answers, 0);
    StepFrame();
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(config.Info().LastFetchStatus, LastFetchStatus::Success);
    // Fetched values count only once activated.
    EXPECT_EQ(config.GetValue("instant_start").StringValue(), "false");
    bool changed = false;
    config.ActivateAsync([&](const TaskResult& task) { changed = task.Result; });
    StepFrame();
    EXPECT_TRUE(changed);
    EXPECT_EQ(config.GetValue("instant_start").Source(), ValueSource::RemoteValue);
    EXPECT_EQ(config.GetValue("gift").Source(), ValueSource::DefaultValue);
    EXPECT_EQ(config.GetValue("none").Source(), ValueSource::StaticValue);
    // The two are "instant_start" and "gift"; asking for "none" above must not add an entry.
    EXPECT_EQ(config.AllValues().size(), 2u);
}

// Each text is read as a flag, an integer and a number, and a text that does not fit a type must
// give false or zero. "2.5" is 0 as an integer, not 2, and the trailing space makes "3 " zero in
// both numeric reads. 9999999999 needs more than 32 bits, while 99999999999999999999 exceeds
// int64_t and gives 0, though the double still reads 1e20.
TEST_F(RemoteConfigServerTest, TypedReadsFollowTheServiceRules) {
    struct Case {
        std::string text;
        bool flag;
        int64_t integer;
        double number;
    };
    for (const Case& c : {Case{"true", true, 0, 0.0}, Case{"ON", true, 0, 0.0}, Case{"1", true, 1, 1.0},
                          Case{"yes", true, 0, 0.0}, Case{"false", false, 0, 0.0}, Case{"", false, 0, 0.0},
                          Case{"-42", false, -42, -42.0}, Case{"+7", false, 7, 7.0},
                          Case{"2.5", false, 0, 2.5}, Case{"9999999999", false, 9999999999, 9999999999.0},
                          Case{"99999999999999999999", false, 0, 1e20}, Case{"3 ", false, 0, 0.0}}) {
        ConfigValue value(c.text, ValueSource::RemoteValue);
        EXPECT_EQ(value.BooleanValue(), c.flag) << c.text;
        EXPECT_EQ(value.LongValue(), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.number) << c.text;
    }
}

// Offline nothing arrives from GameAnalytics; online the configurations replace the old ones and are
// announced.
TEST_F(RemoteConfigServerTest, GameAnalyticsConfigurationsArriveOnlyOnline) {
    RemoteConfigProfile profile;
    profile.gameAnalytics = {{"boss_period", "period_5"}};
    RemoteConfigServer::SetProfile(profile);
    int updates = 0;
    auto token = GameAnalyticsRemoteConfigs::OnRemoteConfigsUpdated().Subscribe([&] { ++updates; });
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    GameAnalyticsRemoteConfigs::Request();
    // An offline request still passes through a worker and is answered, so waiting works here too;
    // only the update must stay away.
    RemoteConfigServer::WaitForAnswers();
    StepFrames(2);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(GameAnalyticsRemoteConfigs::IsRemoteConfigsReady());

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    GameAnalyticsRemoteConfigs::Request();
    RemoteConfigServer::WaitForAnswers();
    StepFrames(2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(GameAnalyticsRemoteConfigs::GetRemoteConfigsValueAsString("boss_period"), "period_5");
    EXPECT_EQ(GameAnalyticsRemoteConfigs::GetRemoteConfigsValueAsString("gift_period"), std::nullopt);
    // One answer is journalled for each request, the offline one included.
    EXPECT_EQ(RemoteConfigServer::Calls("GameAnalytics", "RemoteConfigsAnswer").size(), 2u);
}

// A reset ends a worker still waiting out its latency at once and drops its answer.
TEST_F(RemoteConfigServerTest, AResetEndsAWaitingWorker) {
    RemoteConfigProfile profile;
    // This is the longest latency FromJson accepts. If Reset waited it out, the test would hang
    // for an hour.
    profile.latency = 3600.0;
    RemoteConfigServer::SetProfile(profile);
    int answers = 0;
    RemoteConfigServer::Request(RemoteConfigServer::Service::Firebase,
                                [&](const RemoteConfigServer::Answer&) { ++answers; });
    // Request counts itself before it returns, so this holds even if the worker has not started
    // yet.
    EXPECT_EQ(RemoteConfigServer::InFlight(), 1);
    RemoteConfigServer::Reset();
    // The frames give a wrongly kept answer the chance to show up.
    StepFrames(2);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(RemoteConfigServer::InFlight(), 0);
}

TEST_F(RemoteConfigServerTest, TheProfileComesFromAFileOrTheDeviceProfile) {
    Engine::Testing::TempDirectory dir;
    const std::string file = dir.Path() + "/remote.json";
    std::ofstream(file)
        << R"({"latency": 0.5, "firebase": {"a": "x", "n": 3, "f": true}, "gameAnalytics": {}})";
    std::string error;
    // The test never writes phone.json; its path only supplies the folder in which "remote.json"
    // is looked up.
    auto device = Engine::DeviceProfile::FromJson({{"remoteConfig", "remote.json"}},
                                                  dir.Path() + "/phone.json", &error);
    ASSERT_TRUE(device) << error;
    auto read = RemoteConfigProfile::FromDeviceProfile(*device, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_DOUBLE_EQ(read->latency, 0.5);
    // The number 3 and the flag true arrive as their JSON texts.
    EXPECT_EQ(read->firebase, (RemoteConfigProfile::Values{{"a", "x"}, {"f", "true"}, {"n", "3"}}));

    struct Case {
        nlohmann::json json;
        std::string message;
    };
    // The cases cover a number below the range, an unknown reason, an array where a single value
    // belongs and a text in place of an object. The messages are only beginnings, so they are
    // searched for after the source prefix.
    for (const Case& c :
         {Case{{{"latency", -1}}, "field 'latency' must be a number of seconds from 0 to 3600"},
          Case{{{"fetchFailure", "Later"}}, "field 'fetchFailure' must be"},
          Case{{{"firebase", {{"a", {1, 2}}}}}, "field 'firebase.a' must be a text"},
          Case{{{"gameAnalytics", "x"}}, "field 'gameAnalytics' must be an object"}}) {
        EXPECT_FALSE(RemoteConfigProfile::FromJson(c.json, "remote.json", &error)) << c.message;
        EXPECT_NE(error.find("remote.json: " + c.message), std::string::npos) << error;
    }
    // The device profile itself is valid here; the fault appears when the file it names cannot be
    // opened.
    auto missing =
        Engine::DeviceProfile::FromJson({{"remoteConfig", "none.json"}}, dir.Path() + "/p.json", &error);
    EXPECT_FALSE(RemoteConfigProfile::FromDeviceProfile(*missing, &error));
    EXPECT_NE(error.find("none.json"), std::string::npos) << error;
}

}  // namespace
