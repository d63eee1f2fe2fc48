// The store in the default play: on the third level's start panel it opens,
// its roulette buys the cheapest skin the coins cover and the character wears
// it, a swipe turns the page, and closing it goes back to the start panel.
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
#include "scenes/Scenes.h"
#include "tests/ScenarioTrace.h"

namespace {

using Jolvo::Testing::ReadTrace;

TEST(StoreScenario, TheDefaultPlayBuysAndWearsASkinInTheStore) {
    Engine::Testing::TempDirectory dir;
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
    std::ostringstream out, err;
    const int status = Jolvo::Host::RunPlay(options, out, err, [] { Jolvo::Scenes::RegisterAll(); });
    Engine::PlayerPrefs::Abandon();
    ASSERT_EQ(status, 0) << err.str() << out.str();

    std::vector<std::string> story;  // panels from the store's opening on, store lines, the worn skin
    int coinsBefore = -1, coinsAfter = -1;
    bool inStore = false;
    for (const auto& line : ReadTrace(options.traceFile)) {
        const std::string kind = line.value("kind", ""), name = line.value("name", ""),
                          event = line.value("event", "");
        if (kind == "panel" && name == "Store") inStore = true;
        if (kind == "save" && line.value("key", "") == "SoftCurrency") {
            if (!inStore)
                coinsBefore = line["value"].get<int>();
            else if (coinsAfter < 0)
                coinsAfter = line["value"].get<int>();
        }
        if (!inStore) continue;
        if (kind == "panel") story.push_back("panel " + name);
        if (kind == "panel" && name == "StartPanel") break;  // the store has closed
        if (kind == "store" && event != "highlight")
            story.push_back(
                event + " " +
                (event == "page" ? std::to_string(line["index"].get<int>()) : line.value("item", "")));
        if (kind == "skin" && event == "completed" && line.value("object", "") == "PlayerCharacter")
            story.push_back("wears " + line.value("skin", ""));
    }
    EXPECT_EQ(story, (std::vector<std::string>{"panel Store", "unlock Skin_Cowgirl", "select Skin_Cowgirl",
                                               "wears Skin_Cowgirl", "page 1", "panel StartPanel"}))
        << out.str();
    EXPECT_EQ(coinsAfter, coinsBefore - 50);
    std::ifstream file(std::filesystem::path(dir.Path()) / "prefs.json");
    auto prefs = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs["Skin_CowgirlLocked"]["value"], 0);
    EXPECT_EQ(prefs["Skin_NurseLocked"]["value"], 1);
    EXPECT_EQ(prefs["SelectedStoreItem"]["value"], "Skin_Cowgirl");
}

}  // namespace
