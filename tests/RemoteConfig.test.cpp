// Remote switches from the first scene on: the answer can come before the game
// scene exists, and the handlers persist across the scene loads.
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
#include "kit/remoteconfig/RemoteConfigService.h"
#include "scenes/Scenes.h"

namespace {

struct PlayRun {
    int status = 0;
    std::string out;
    nlohmann::json prefs;
};

// Plays without input; the Firebase start is asked for before the first scene (as the Firebase back-end's
// readiness would), and GameAnalytics sends its configurations once at `gaAt` game seconds.
PlayRun Play(const std::string& dataDir, const std::string& remoteConfig, float gaAt,
             const std::string& profile = "") {
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dataDir;
    options.seconds = 2.0;
    options.scriptFile = "none";
    options.remoteConfigFile = remoteConfig;
    options.profileFile = profile;
    int hook = 0;
    bool asked = false;
    auto registerScenes = [&] {
        Jolvo::Scenes::RegisterAll();
        OrvantSDK::Module::FirebaseSDK::RemoteConfig::RemoteConfigService::Initialize();
        // Every answer on its way arrives in the frame after it was asked: the frame count stays fixed.
        hook = Engine::Runtime::AddHook(Engine::FramePhase::Input, [&] {
            Engine::Vendor::RemoteConfigServer::WaitForAnswers();
            if (!asked && Engine::Time::GameTime() >= gaAt) {
                asked = true;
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

TEST(RemoteConfigScenario, SwitchesArriveBeforeTheGameSceneAndAfterIt) {
    Engine::Testing::TempDirectory dir;
    const std::string remote = (std::filesystem::path(dir.Path()) / "remote.json").string();
    std::ofstream(remote) << R"({"firebase": {"boss_fight_change_period": "3", "easier_levels": "true"},
                                 "gameAnalytics": {"boss_period": "period_5", "meta_enter": "level_9"}})";
    PlayRun first = Play(dir.Path(), remote, 1.0f);
    ASSERT_EQ(first.status, 0) << first.out;
    const size_t saved = first.out.find("saved ValueBossFightChangePeriod = 3");
    const size_t gameLoaded = first.out.find("scene loaded Game (1)");
    const size_t loadingUnloaded = first.out.find("scene unloaded Loading (0)");
    const size_t gaSaved = first.out.find("saved PeriodShowBoss = period_5");
    ASSERT_NE(saved, std::string::npos) << first.out;
    ASSERT_NE(gameLoaded, std::string::npos) << first.out;
    ASSERT_NE(gaSaved, std::string::npos) << first.out;
    EXPECT_LT(saved, gameLoaded) << first.out;
    // The GameAnalytics handler outlived the first scene.
    EXPECT_LT(loadingUnloaded, gaSaved) << first.out;
    EXPECT_EQ(first.prefs["ValueBossFightChangePeriod"]["value"], 3);
    EXPECT_EQ(first.prefs["ValueEasierLevels"]["value"], 1);
    EXPECT_EQ(first.prefs["PeriodShowBoss"]["value"], "period_5");
    EXPECT_EQ(first.prefs["ValueMetaLevel"]["value"], "level_9");

    // Offline the next launch keeps what the first one saved.
    const std::string offline = (std::filesystem::path(dir.Path()) / "phone.json").string();
    std::ofstream(offline) << R"({"online": false})";
    std::ofstream(remote) << R"({"firebase": {"boss_fight_change_period": "9"},
                                 "gameAnalytics": {"boss_period": "period_2"}})";
    PlayRun second = Play(dir.Path(), remote, 0.5f, offline);
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(second.out.find("saved ValueBossFightChangePeriod = 9"), std::string::npos) << second.out;
    EXPECT_EQ(second.prefs["ValueBossFightChangePeriod"]["value"], 3);
    EXPECT_EQ(second.prefs["PeriodShowBoss"]["value"], "period_5");
}

}  // namespace
