// The gym tutorial played through the host by content/input/gym_tutorial.txt:
// from a fresh data directory over the first three levels to the gym, where
// the script builds the first zone and machine, leaves by a door, comes back, carries
// bottles from the fridge to the water machine twice and stands at the
// reception desk; then over levels 4 to 8 back to the gym, where it builds the
// rest of the plan up to the seventh machine, whose arena shot opens the arena
// zone, starts a battle from the battle card and, back in the gym, enters the
// damage zone. The saved step numbers (the trace's save lines) must come in
// order, one at a time, and the saved files must hold the result; a host
// stopped in the middle resumes at the saved step on its next start.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "core/saves/Serializer.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "gym/LocationSaveData.h"
#include "scenes/Scenes.h"
#include "services/StepsCompleteData.h"
#include "tests/ScenarioTrace.h"

namespace {

using Jolvo::Testing::ReadTrace;

constexpr const char* TUTORIAL_SCRIPT = "content/input/gym_tutorial.txt";
// The game seconds the whole script takes: the damage zone is entered at 644.5 s.
constexpr double TUTORIAL_SECONDS = 652.0;

struct HostRun {
    int status = 0;
    std::string log;
    std::string traceFile;
};

HostRun RunHost(const std::string& dataDir, const std::string& script, double seconds,
                const std::string& name) {
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dataDir;
    options.scriptFile = script;
    options.seconds = seconds;
    options.traceFile = (std::filesystem::path(dataDir) / (name + ".jsonl")).string();
    std::ostringstream out, err;
    HostRun run;
    run.status = Jolvo::Host::RunPlay(options, out, err, [] { Jolvo::Scenes::RegisterAll(); });
    Engine::PlayerPrefs::Abandon();
    run.log = err.str() + out.str();
    run.traceFile = options.traceFile;
    return run;
}

// What the tutorial's save lines and the gym's actions tell, in order.
std::vector<std::string> TutorialStory(const std::string& traceFile) {
    std::vector<std::string> story;
    for (const auto& line : ReadTrace(traceFile)) {
        const std::string kind = line.value("kind", ""), event = line.value("event", ""),
                          key = line.value("key", "");
        if (kind == "save" && key.rfind("BuildTutorial", 0) == 0)
            story.push_back(key + " " + std::to_string(line["value"].get<int>()));
        if (kind == "scene" && line.value("name", "") == "Location" && event == "loaded")
            story.push_back("gym loaded");
        if (kind == "scene" && line.value("name", "") == "MiniGameFightPalm" && event == "loaded")
            story.push_back("arena loaded");
        if (kind == "gym" && event == "build") story.push_back("build " + line.value("building", ""));
        if (kind == "gym" && event == "exit") story.push_back("exit " + line.value("by", ""));
        if (kind == "gym" && event == "bottles") story.push_back("bottles handed over");
        if (kind == "gym" && event == "carry" && line.value("bottles", -1) == 1)
            story.push_back("first bottle");
    }
    return story;
}

nlohmann::json ReadPrefs(const std::string& dataDir) {
    std::ifstream in(std::filesystem::path(dataDir) / "prefs.json");
    return nlohmann::json::parse(in, nullptr, false);
}

int PrefsInt(const nlohmann::json& prefs, const char* key) {
    return prefs.contains(key) ? prefs[key].value("value", 0) : 0;
}

// Reads a save file of the data directory the host wrote.
template <class T>
std::shared_ptr<T> LoadSaved(const std::string& dataDir, const std::string& name) {
    const std::string previous = Engine::Application::PersistentDataPath();
    Engine::Application::SetPersistentDataPath(dataDir);
    auto data = Modules::Saves::Serializer::Load<T>(name);
    Engine::Application::SetPersistentDataPath(previous);
    return data;
}

TEST(GymTutorialScenario, TheScriptLeadsAFreshPlayerThroughEveryTutorialStepInOrder) {
    Engine::Testing::TempDirectory dir;
    const HostRun run = RunHost(dir.Path(), TUTORIAL_SCRIPT, TUTORIAL_SECONDS, "trace");
    ASSERT_EQ(run.status, 0) << run.log;

    // The main steps in the first two visits; the arena steps stay at 0 until
    // the seventh machine stands, then come one at a time.
    EXPECT_EQ(
        TutorialStory(run.traceFile),
        (std::vector<std::string>{
            // the first visit
            "BuildTutorialNew 1", "gym loaded", "BuildTutorialNew 2", "BuildTutorialNew 3", "build Zone_1",
            "BuildTutorialNew 4", "build Bike_1", "exit ExitDoor_1", "BuildTutorialNew 5",
            // the second visit
            "BuildTutorialNew 6", "gym loaded", "first bottle", "BuildTutorialNew 7", "BuildTutorialNew 8",
            "bottles handed over", "first bottle", "BuildTutorialNew 9", "bottles handed over",
            "BuildTutorialNew 10", "BuildTutorialUpgrade 1", "exit BackButton",
            // the third visit, after levels 4 to 8: the seventh machine opens the arena
            "gym loaded", "build Zone_2", "build Treadmill_1", "build Bike_2", "build Boxing_1",
            "build Barbell_1", "build Zone_3", "build Dumbell_1", "build Trampoline_1",
            "BuildTutorialMiniGame 1", "BuildTutorialMiniGame 2", "arena loaded", "BuildTutorialMiniGame 3",
            // the fourth visit: past the water machine empty-handed (it reports
            // a hand-over of no bottles), into the damage zone
            "gym loaded", "bottles handed over", "BuildTutorialMiniGame 4"}))
        << run.log;

    const nlohmann::json prefs = ReadPrefs(dir.Path());
    ASSERT_TRUE(prefs.is_object()) << run.log;
    EXPECT_EQ(PrefsInt(prefs, "BuildTutorialNew"), 10);
    EXPECT_EQ(PrefsInt(prefs, "BuildTutorialUpgrade"), 1);
    EXPECT_EQ(PrefsInt(prefs, "BuildTutorialMiniGame"), 4);
    EXPECT_EQ(PrefsInt(prefs, "Level"), 8) << "levels won";
    EXPECT_EQ(PrefsInt(prefs, "BattlesStartedCount"), 1);

    LocationSaveData::Register();
    StepsCompleteData::Register();
    const auto location = LoadSaved<LocationSaveData>(dir.Path(), "Location_02");
    ASSERT_TRUE(location) << "the gym's build file";
    EXPECT_EQ(location->Id, "Location_02");
    // (level, entry) in build order: the free reception desk, the first zone
    // and machine, then the second zone's level and the third's.
    EXPECT_EQ(location->Data, (std::vector<EntitySaveData>{{0, 0, 0},
                                                           {0, 1, 0},
                                                           {0, 2, 0},
                                                           {1, 1, 0},
                                                           {1, 2, 0},
                                                           {1, 5, 0},
                                                           {1, 4, 0},
                                                           {1, 3, 0},
                                                           {2, 1, 0},
                                                           {2, 2, 0},
                                                           {2, 3, 0}}));
    const auto steps = LoadSaved<StepsCompleteData>(dir.Path(), "MetaTutorialCompleteSteps");
    ASSERT_TRUE(steps) << "the reported steps' file";
    EXPECT_EQ(steps->Steps, (std::set<std::string>{
                                "step0_go_to_gym", "step1_gym_enter", "step2_unlock_area",
                                "step3_build_equipment", "step4_gym_exit", "step5_go_to_take_bottle",
                                "step6_take_bottle", "step7_bring_to_cooler", "step8_go_to_mini_games",
                                "step9_mini_games", "step10_go_to_upgrade_stats", "step11_upgrade_stats"}));
}

TEST(GymTutorialScenario, AHostStoppedBeforeTheReceptionDeskResumesThereOnItsNextStart) {
    Engine::Testing::TempDirectory dir;
    // Stopped once the bottles are handed over the second time (9), before the desk.
    const HostRun first = RunHost(dir.Path(), TUTORIAL_SCRIPT, 132.9, "first");
    ASSERT_EQ(first.status, 0) << first.log;
    ASSERT_EQ(PrefsInt(ReadPrefs(dir.Path()), "BuildTutorialNew"), 9) << first.log;

    // The next start: no privacy popup, the fourth level's start panel with its
    // gym button; from the gym's entry left and a little down to the desk.
    const std::string script = (std::filesystem::path(dir.Path()) / "desk.txt").string();
    std::ofstream(script) << "1.00 click Canvas/StartPanel/OpenLocationButton\n"
                             "2.00 down 540 450\n"
                             "2.05 move 445 418\n"
                             "3.00 up\n";
    const HostRun second = RunHost(dir.Path(), script, 7.0, "second");
    ASSERT_EQ(second.status, 0) << second.log;
    // The start reads the saved step back (the first save line), the entry
    // leaves it, and the desk finishes it.
    EXPECT_EQ(TutorialStory(second.traceFile),
              (std::vector<std::string>{"BuildTutorialNew 9", "gym loaded", "BuildTutorialNew 10",
                                        "BuildTutorialUpgrade 1"}))
        << second.log;
    const nlohmann::json prefs = ReadPrefs(dir.Path());
    EXPECT_EQ(PrefsInt(prefs, "BuildTutorialNew"), 10);
    EXPECT_EQ(PrefsInt(prefs, "BuildTutorialUpgrade"), 1);
}

}  // namespace
