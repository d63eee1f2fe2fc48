// The default play's visit to the gym: after the third level the start panel's
// gym button is open; the demo enters the gym, walks the gym player with the
// on-screen stick, stands, walks onto the first floor zone, builds it with the
// shared build button, and leaves through the back button, and the runner's
// start panel comes back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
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

TEST(GymScenario, TheDemoVisitsTheGymFromTheStartPanelAndComesBack) {
    Engine::Testing::TempDirectory dir;
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
    std::ostringstream out, err;
    const int status = Jolvo::Host::RunPlay(options, out, err, [] { Jolvo::Scenes::RegisterAll(); });
    Engine::PlayerPrefs::Abandon();
    ASSERT_EQ(status, 0) << err.str() << out.str();

    // The visit's story from the tap on the gym button on.
    std::vector<std::string> story;
    std::vector<double> walkFrom, standAt;
    double entered = -1;
    bool tapped = false;
    for (const auto& line : ReadTrace(options.traceFile)) {
        const std::string kind = line.value("kind", ""), name = line.value("name", ""),
                          event = line.value("event", "");
        if (kind == "ui" && event == "click" &&
            line.value("path", "").find("OpenLocationButton") != std::string::npos)
            tapped = true;
        if (!tapped) continue;
        const double time = line.value("time", 0.0);
        if (kind == "scene" && name == "Location") story.push_back("scene " + event);
        if (kind == "event" && (name == "OnOpenMeta" || name == "OnCloseMetaGame" || name == "OnCloseMeta"))
            story.push_back(name);
        if (kind == "panel") story.push_back("panel " + name);
        if (kind == "gym" && (event == "walk" || event == "stand" || event == "exit"))
            story.push_back("gym " + event);
        if (kind == "gym" && event == "build") story.push_back("build " + line.value("building", ""));
        if (kind == "save" && line.value("key", "") == "HardCurrency")
            story.push_back("hammers " + std::to_string(line["value"].get<int>()));
        if (kind == "save" && line.value("key", "") == "BuildTutorialNew")
            story.push_back("step " + std::to_string(line["value"].get<int>()));
        if (kind == "scene" && name == "Location" && event == "loaded") entered = time;
        if (kind == "gym" && event == "walk") walkFrom.push_back(line["z"].get<double>());
        if (kind == "gym" && event == "stand") standAt.push_back(line["z"].get<double>());
    }
    ASSERT_TRUE(tapped) << out.str();
    EXPECT_GT(entered, 107.5);
    // The first zone is a tutorial build: stepping onto it hands over its 30
    // hammers, and the build button's tap pays them.
    EXPECT_EQ(story, (std::vector<std::string>{"step 1", "scene loaded", "scene activated", "OnOpenMeta",
                                               "panel Location", "gym walk", "step 2", "gym stand",
                                               "gym walk", "hammers 30", "gym stand", "hammers 0", "step 3",
                                               "build Zone_1", "gym exit", "OnCloseMetaGame", "OnCloseMeta",
                                               "panel StartPanel", "scene unloaded"}))
        << out.str();
    ASSERT_EQ(walkFrom.size(), 2u);
    ASSERT_EQ(standAt.size(), 2u);
    EXPECT_LT(standAt[0], walkFrom[0] - 1.0);  // the stick walked the player toward the bottom of the screen
    EXPECT_GT(standAt[1], walkFrom[1] + 5.0);  // and then up onto the zone
}

}  // namespace
