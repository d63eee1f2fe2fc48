// The game from the first scene to a standing character: the level loads,
// the camera is set up on the character, the character is set up, its skin delivers the animation
// controller, the level-loaded event follows once and the idle state starts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"

namespace {

TEST(PlayerScenario, ALoadedLevelEndsWithTheCharacterStandingIdle) {
    Engine::Testing::TempDirectory dir;
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
    options.seconds = 2.0;
    std::ostringstream out, err;
    ASSERT_EQ(Jolvo::Host::RunPlay(options, out, err), 0) << out.str() << err.str();
    Engine::PlayerPrefs::Abandon();

    std::vector<std::string> story;  // the lines that matter, in order
    std::ifstream trace(options.traceFile);
    for (std::string text; std::getline(trace, text);) {
        auto line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object()) continue;
        const std::string kind = line.value("kind", "");
        if (kind == "level" && line.value("event", "") == "loaded")
            story.push_back("level " + line.value("name", ""));
        if (kind == "player") story.push_back("player " + line.value("event", ""));
        if (kind == "event" && line.value("name", "") == "OnGameLoad") story.push_back("OnGameLoad");
        if (kind == "state") story.push_back("state " + line.value("from", "") + ">" + line.value("to", ""));
        if (kind == "camera")
            story.push_back("camera " + line.value("event", "") + " " + line.value("state", ""));
    }
    EXPECT_EQ(story, (std::vector<std::string>{"level Level_01", "camera setup None", "player setup",
                                               "OnGameLoad", "state >IdleState"}))
        << out.str();
}

// With the real skin and the start panel: the level loads, the start panel
// opens, and one tap starts the level once (a second tap does nothing).
TEST(PlayerScenario, StartPanelOpensAndATapStartsTheLevelOnce) {
    Engine::Testing::TempDirectory dir;
    const std::string script = (std::filesystem::path(dir.Path()) / "taps.txt").string();
    std::ofstream(script) << "1.5 tap 540 960\n2.0 tap 540 960\n";
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.scriptFile = script;
    options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
    options.seconds = 3.0;
    std::ostringstream out, err;
    ASSERT_EQ(Jolvo::Host::RunPlay(options, out, err), 0) << out.str() << err.str();
    Engine::PlayerPrefs::Abandon();

    std::vector<std::string> story;
    std::ifstream trace(options.traceFile);
    for (std::string text; std::getline(trace, text);) {
        auto line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object()) continue;
        const std::string kind = line.value("kind", "");
        const std::string name = line.value("name", "");
        if (kind == "level" && line.value("event", "") == "loaded") story.push_back("level " + name);
        if (kind == "event" && (name == "OnGameLoad" || name == "OnGameStart")) story.push_back(name);
        if (kind == "panel") story.push_back("panel " + name);
        if (kind == "save" && line.value("key", "") == "LevelCountTapToPlay")
            story.push_back("taps " + line["value"].dump());
    }
    EXPECT_EQ(story, (std::vector<std::string>{"level Level_01", "OnGameLoad", "panel StartPanel",
                                               "OnGameStart", "taps 1", "panel GamePlayPanel"}))
        << out.str();
}

}  // namespace
