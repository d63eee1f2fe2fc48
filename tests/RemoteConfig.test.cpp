// Remote switches from the first scene on: fetched as soon as the Firebase
// back-end is ready, saved before the game scene exists, and copied again on a
// later GameAnalytics update by handlers that outlive the first scene.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "engine/vendor/GameAnalyticsRemoteConfigs.h"
#include "engine/vendor/RemoteConfigServer.h"
#include "kit/consent/ConsentTestSupport.h"
#include "scenes/Scenes.h"

namespace {

using Engine::Vendor::RemoteConfigServer;

struct PlayRun {
    int status = 0;
    std::string out;
    nlohmann::json prefs;
};

// Plays two seconds without input. At one second GameAnalytics sends its configurations once more, with
// "boss_period" = period_4.
PlayRun Play(const std::string& dataDir, const std::string& remoteConfig, const std::string& profile = "") {
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dataDir;
    options.seconds = 2.0;
    options.scriptFile = "none";
    options.remoteConfigFile = remoteConfig;
    options.profileFile = profile;
    int hook = 0;
    bool updated = false;
    auto registerScenes = [&] {
        Jolvo::Scenes::RegisterAll();
        // Every answer on its way arrives in the frame after it was asked: the frame count stays fixed.
        hook = Engine::Runtime::AddHook(Engine::FramePhase::Input, [&] {
            RemoteConfigServer::WaitForAnswers();
            if (!updated && Engine::Time::GameTime() >= 1.0f) {
                updated = true;
                auto answers = RemoteConfigServer::Profile();
                answers.gameAnalytics["boss_period"] = "period_4";
                RemoteConfigServer::SetProfile(answers);
                Engine::Vendor::GameAnalyticsRemoteConfigs::Request();
            }
        });
    };
    std::ostringstream out, err;
    PlayRun run;
    run.status = Jolvo::Host::RunPlay(options, out, err, registerScenes);
    run.out = out.str() + err.str();
    std::ifstream file(std::filesystem::path(dataDir) / "prefs.json");
    if (file) run.prefs = nlohmann::json::parse(file, nullptr, false);
    Engine::Runtime::RemoveHook(hook);
    Engine::PlayerPrefs::Abandon();
    return run;
}

size_t At(const PlayRun& run, const std::string& text) {
    size_t at = run.out.find(text);
    EXPECT_NE(at, std::string::npos) << text << "\n" << run.out;
    return at;
}

TEST(RemoteConfigScenario, SwitchesArriveBeforeTheGameSceneAndAfterTheFirstSceneIsGone) {
    Engine::Testing::TempDirectory dir;
    OrvantSDK::Testing::AnsweredConsentBefore(dir.Path());
    const std::string remote = (std::filesystem::path(dir.Path()) / "remote.json").string();
    std::ofstream(remote) << R"({"firebase": {"boss_fight_change_period": "3", "easier_levels": "true"},
                                 "gameAnalytics": {"boss_period": "period_5", "meta_enter": "level_9"}})";
    PlayRun first = Play(dir.Path(), remote);
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_LT(At(first, "saved ValueBossFightChangePeriod = 3"), At(first, "scene loaded Game (1)"));
    EXPECT_LT(At(first, "saved PeriodShowBoss = period_5"), At(first, "scene loaded Game (1)"));
    EXPECT_LT(At(first, "scene unloaded Loading (0)"), At(first, "saved PeriodShowBoss = period_4"));
    EXPECT_EQ(first.prefs["ValueBossFightChangePeriod"]["value"], 3);
    EXPECT_EQ(first.prefs["ValueEasierLevels"]["value"], 1);
    EXPECT_EQ(first.prefs["PeriodShowBoss"]["value"], "period_4");
    EXPECT_EQ(first.prefs["ValueMetaLevel"]["value"], "level_9");

    // Offline the next launch keeps what the first one saved (its one update has the changed period).
    const std::string offline = (std::filesystem::path(dir.Path()) / "phone.json").string();
    std::ofstream(offline) << R"({"online": false})";
    std::ofstream(remote) << R"({"firebase": {"boss_fight_change_period": "9"}})";
    PlayRun second = Play(dir.Path(), remote, offline);
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_NE(second.out.find("Fetching failed (Failure) reason: Error"), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("saved ValueBossFightChangePeriod = 9"), std::string::npos) << second.out;
    EXPECT_EQ(second.prefs["ValueBossFightChangePeriod"]["value"], 3);
    EXPECT_EQ(second.prefs["ValueMetaLevel"]["value"], "level_9");
}

}  // namespace
