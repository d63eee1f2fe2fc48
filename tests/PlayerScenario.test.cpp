// The game from the first scene to a standing character: the level loads,
// the character is created and set up, its skin delivers the animation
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
        if (kind == "level" && line.value("event", "") == "loaded") story.push_back("level " + line.value("name", ""));
        if (kind == "player") story.push_back("player " + line.value("event", ""));
        if (kind == "event" && line.value("name", "") == "OnGameLoad") story.push_back("OnGameLoad");
        if (kind == "state") story.push_back("state " + line.value("from", "") + ">" + line.value("to", ""));
    }
    EXPECT_EQ(story,
              (std::vector<std::string>{"level Level_01", "player setup", "OnGameLoad", "state >IdleState"}))
        << out.str();
}

}  // namespace
