// The second level's glass wall in a scripted run: a key press of "A" in the
// demo's script bursts the pane before the character gets there, and the
// character, heavy enough by then, punches through it again at its own x.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "scenes/Scenes.h"
#include "tests/ScenarioTrace.h"

namespace {

TEST(GlassScenario, AScriptedKeyAndThenTheCharacterBurstTheSecondLevelsGlassWall) {
    constexpr double KEY_AT = 40.0, UNTIL = 48.0;
    Engine::Testing::TempDirectory dir;
    const std::filesystem::path folder(dir.Path());
    // The demo with the key pressed during the second level's run, before the wall.
    {
        std::ifstream demo(std::filesystem::path(Engine::Application::ContentPath()) / "input/demo.txt");
        std::ofstream script(folder / "script.txt");
        bool pressed = false;
        for (std::string line; std::getline(demo, line);) {
            std::istringstream fields(line);
            double at = 0.0;
            if (!(fields >> at)) continue;
            if (!pressed && at > KEY_AT) {
                script << KEY_AT << " key A down\n" << KEY_AT + 0.1 << " key A up\n";
                pressed = true;
            }
            script << line << "\n";
        }
    }
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.scriptFile = (folder / "script.txt").string();
    options.traceFile = (folder / "trace.jsonl").string();
    options.seconds = UNTIL;
    std::ostringstream out, err;
    ASSERT_EQ(Jolvo::Host::RunPlay(options, out, err, [] { Jolvo::Scenes::RegisterAll(); }), 0)
        << out.str() << err.str();
    Engine::PlayerPrefs::Abandon();

    std::vector<nlohmann::json> bursts;
    std::string wallResult;
    for (const auto& line : Jolvo::Testing::ReadTrace(options.traceFile)) {
        if (line.value("kind", "") == "obstacle" && line.value("event", "") == "burst")
            bursts.push_back(line);
        if (line.value("kind", "") == "contact" && line.value("object", "") == "GlassWall")
            wallResult = line.value("result", "");
    }
    EXPECT_EQ(wallResult, "broken");
    ASSERT_EQ(bursts.size(), 2u);
    // The key's, in the frame after the key went down, at the pane's own x.
    EXPECT_NEAR(bursts[0]["time"].get<double>(), KEY_AT, 0.05);
    EXPECT_EQ(bursts[0]["x"].get<float>(), 0.0f);
    // The character's, at its x on the right, where the demo steered it.
    EXPECT_GT(bursts[1]["time"].get<double>(), KEY_AT + 1.0);
    EXPECT_EQ(bursts[1].value("object", ""), "GlassWall");
    EXPECT_GT(bursts[1]["x"].get<float>(), 1.0f);
}

}  // namespace
