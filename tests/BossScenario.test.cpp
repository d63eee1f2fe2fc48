// The boss level: the default play runs the third level (the first boss
// level of the shipped period) to its boss finish, where the duel panel opens
// behind the finish camera; the duel is won through the power gate for 250
// coins and the boss-win panel, or lost with light blows, which leads to the
// lose panel with the level not won.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "duels/FightGate.h"
#include "duels/FightJolvekPanel.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "scenes/Scenes.h"
#include "tests/ScenarioTrace.h"

namespace {

using Jolvo::Testing::ReadTrace;

std::string DemoFile() {
    const char* dir = std::getenv("JOLVO_CONTENT_DIR");
    return std::string(dir ? dir : "content") + "/input/demo.txt";
}

// The demo up to its first tap on the duel panel: the run to the duel, without the demo's own taps.
std::string DemoToTheDuel(const std::filesystem::path& to) {
    std::ifstream demo(DemoFile());
    std::ofstream script(to);
    for (std::string line; std::getline(demo, line);) {
        if (line.find("FightJolvek") != std::string::npos && line.find("click") != std::string::npos) break;
        script << line << '\n';
    }
    return to.string();
}

struct BossCase {
    const char* name;
    bool demoTaps;        // the whole demo, with its own taps on the gate
    float tapAboveAngle;  // else: a tap whenever the open gate's arrow lies above this angle
    double seconds;
    const char* result;  // the duel's outcome in the trace
    const char* panel;   // the panel after the duel
    int levelAfter;      // the saved levels won
};

class BossScenario : public ::testing::TestWithParam<BossCase> {};

TEST_P(BossScenario, TheBossLevelEndsInTheDuel) {
    const BossCase& c = GetParam();
    Engine::Testing::TempDirectory dir;
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
    options.seconds = c.seconds;
    if (!c.demoTaps) options.scriptFile = DemoToTheDuel(std::filesystem::path(dir.Path()) / "script.txt");
    int hook = 0;
    auto registerScenes = [&] {
        Jolvo::Scenes::RegisterAll();
        if (c.demoTaps) return;
        hook = Engine::Runtime::AddHook(Engine::FramePhase::EndOfFrame, [&] {
            FightJolvekPanel* panel = FightJolvekPanel::Instance();
            FightGate* gate = panel ? panel->GetFightGate() : nullptr;
            if (gate && gate->IsSwinging() && !gate->IsLocked() && gate->ArrowAngle() > c.tapAboveAngle)
                gate->OnClickStopArrow();
        });
    };
    std::ostringstream out, err;
    const int status = Jolvo::Host::RunPlay(options, out, err, registerScenes);
    if (hook) Engine::Runtime::RemoveHook(hook);
    Engine::PlayerPrefs::Abandon();
    ASSERT_EQ(status, 0) << err.str() << out.str();

    std::vector<std::string> story;
    std::string finish, result;
    int gateWinCoins = -1, loses = 0, levelSaved = -1, playerBlows = 0, winInterstitials = 0;
    double enemyHealth = -1, playerHealth = -1;
    for (const auto& line : ReadTrace(options.traceFile)) {
        const std::string kind = line.value("kind", ""), name = line.value("name", ""),
                          event = line.value("event", "");
        if (kind == "level" && event == "finish" && name == "Level_03") finish = line.value("address", "");
        if (kind == "panel" && (name == "FightJolvek" || name == "WinGate" || name == "LosePanel"))
            story.push_back(name);
        if (kind == "duel" && event == "setup") {
            playerHealth = line["player"].get<double>();
            enemyHealth = line["enemy"].get<double>();
        }
        if (kind == "duel" && event == "blow" && line.value("side", "") == "player") ++playerBlows;
        if (kind == "duel" && event == "result") result = line.value("result", "");
        if (kind == "event" && name == "OnGameGateWin") gateWinCoins = line["args"][0].get<int>();
        if (kind == "event" && name == "OnGameLose") ++loses;
        if (kind == "save" && line.value("key", "") == "Level") levelSaved = line["value"].get<int>();
        // The won duel asks the ad gate for its interstitial (placed before the win by default).
        if (kind == "ad" && event == "request" && line.value("placement", "") == "int_win" && !result.empty())
            ++winInterstitials;
    }
    EXPECT_EQ(finish, "Finish/FinishBoss_1") << out.str();
    // The push-force level 2 (the demo buys one on the second level's start
    // panel) with the shipped duel settings: 70 + 50 x 2, the boss 10-20 % more.
    EXPECT_EQ(playerHealth, 170.0);
    EXPECT_GE(enemyHealth, 187.0);
    EXPECT_LE(enemyHealth, 204.0);
    EXPECT_EQ(result, c.result) << out.str();
    EXPECT_EQ(story, (std::vector<std::string>{"FightJolvek", c.panel})) << out.str();
    EXPECT_EQ(levelSaved, c.levelAfter);
    if (std::string(c.result) == "won") {
        EXPECT_EQ(gateWinCoins, 250);
        EXPECT_EQ(loses, 0);
        EXPECT_EQ(playerBlows, 3);  // three blows of the middle sectors fell the boss
        EXPECT_EQ(winInterstitials, 1);
    } else {
        EXPECT_EQ(gateWinCoins, -1);
        EXPECT_EQ(loses, 1);
        EXPECT_EQ(winInterstitials, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Duel, BossScenario,
    ::testing::Values(BossCase{"TheDemoWinsWithTheGate", true, 0.0f, 106.0, "won", "WinGate", 3},
                      BossCase{"LightBlowsLose", false, 40.0f, 130.0, "lost", "LosePanel", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
