// The pre-level upgrades across runs of the host: the level the default play
// buys on the second start panel is saved, read back by the next start (its
// next price is that level's), and raised from there.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "scenes/Scenes.h"

namespace {

nlohmann::json ReadPrefs(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

int RunHost(Jolvo::Host::HostOptions& options, std::string& log) {
    std::ostringstream out, err;
    const int status = Jolvo::Host::RunPlay(options, out, err, [] { Jolvo::Scenes::RegisterAll(); });
    Engine::PlayerPrefs::Abandon();
    log = err.str() + out.str();
    return status;
}

TEST(UpgradeScenario, TheSavedUpgradeLevelsSurviveARestartOfTheHost) {
    Engine::Testing::TempDirectory dir;
    const auto prefsFile = std::filesystem::path(dir.Path()) / "prefs.json";
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.seconds = 37.0;  // the default play up to the second level's start, after its upgrade
    std::string log;
    ASSERT_EQ(RunHost(options, log), 0) << log;
    auto prefs = ReadPrefs(prefsFile);
    ASSERT_TRUE(prefs.is_object()) << log;
    EXPECT_EQ(prefs["LevelUpgradeHumans"]["value"], 2) << log;
    EXPECT_EQ(prefs["LevelUpgradeWells"]["value"], 1) << log;

    // The next start with coins to spare buys one level of each: push force
    // at the price of level 2 (60 + 50), walls at the first price (60).
    prefs["SoftCurrency"]["value"] = 1000;
    std::ofstream(prefsFile) << prefs.dump();
    options.scriptFile = (std::filesystem::path(dir.Path()) / "upgrades.txt").string();
    std::ofstream(options.scriptFile) << "1.5 click Canvas/StartPanel/Pumping/UpgradeStartUnits\n"
                                         "1.7 click Canvas/StartPanel/Pumping/UpgradeFinishWell\n";
    options.seconds = 2.0;
    ASSERT_EQ(RunHost(options, log), 0) << log;
    prefs = ReadPrefs(prefsFile);
    ASSERT_TRUE(prefs.is_object()) << log;
    EXPECT_EQ(prefs["LevelUpgradeHumans"]["value"], 3) << log;
    EXPECT_EQ(prefs["LevelUpgradeWells"]["value"], 2) << log;
    EXPECT_EQ(prefs["SoftCurrency"]["value"], 1000 - 110 - 60) << log;
}

}  // namespace
