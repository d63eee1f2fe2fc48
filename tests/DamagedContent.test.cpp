// The game run from damaged content (--content) and an edited preference file:
// every fault is one clear log line naming the file, the field or the address,
// and the run goes on to its end.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "core/saves/SavedValues.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// What one run leaves behind: the exit status and the two output streams as text. The tests look
// for log lines in out and print err when the status is wrong.
struct PlayRun {
    int status = 0;
    std::string out, err;
};

// Runs the game for one second through the real argument parser, so the --content and --data-dir
// options are exercised too. If parsing fails, the failure is recorded and the result has status 0
// with empty output, so callers must check the text as well as the status.
PlayRun Play(const std::string& contentDir, const std::string& dataDir) {
    auto parsed = Jolvo::Host::ParseArguments(
        {"play", "--content", contentDir, "--data-dir", dataDir, "--seconds", "1"});
    EXPECT_TRUE(parsed.options) << parsed.error;
    std::ostringstream out, err;
    PlayRun run;
    if (parsed.options) run.status = Jolvo::Host::RunPlay(*parsed.options, out, err);
    run.out = out.str();
    run.err = err.str();
    Engine::PlayerPrefs::Abandon();
    return run;
}

// The fallback is a relative path, so without the variable the tests depend on the working
// directory.
std::string ShippedContent() {
    const char* dir = std::getenv("JOLVO_CONTENT_DIR");
    return dir ? dir : "content";
}

// Damages one file per case in a private copy of the shipped content, plays it, and expects both
// the fault's log line and a complete run.
TEST(DamagedContentScenario, EachFaultIsLoggedWithItsPlaceAndTheRunGoesOn) {
    struct Case {
        const char* what;
        const char* file;  // under assets/
        // Edits the parsed shipped file in place; null for a case that supplies rawText instead.
        std::function<void(Json&)> damage;
        const char* rawText;  // replaces the file when set (JSON cannot hold NaN)
        // A part of the expected line, searched for in the standard output, so the wording around
        // it is free to change.
        const char* logged;
    };
    // The range cases use numbers that JSON holds but the target type does not: 3000000000 is
    // above the 32-bit limit of 2147483647, and 1e300 is a valid double but far above the largest
    // float, about 3.4e38.
    const Case cases[] = {
        {"a segment placing itself", "Segments/Gate_01",
         [](Json& j) {
             // The added object names the very segment that holds it. The expected text spells out
             // the chain from the level down to the first repeat, so Gate_01 appears twice.
             j["objects"].push_back({{"template", "Segments/Gate_01"}, {"position", {0, 0, 0}}});
         },
         nullptr, "places itself (Levels/Level_01 -> Segments/Gate_01 -> Segments/Gate_01)"},
        {"a level listing itself", "Levels/Level_01",
         [](Json& j) { j["segments"].push_back("Levels/Level_01"); }, nullptr,
         "places itself (Levels/Level_01 -> Levels/Level_01)"},
        {"a 64-bit segment length", "Segments/Eats_Burgers", [](Json& j) { j["length"] = 3000000000LL; },
         nullptr, "Segment 'Segments/Eats_Burgers' cannot be read: its \"length\""},
        {"a position beyond the float range", "Segments/Gate_01",
         [](Json& j) {
             // Only x is out of range, and the message must still point to the object by its
             // index, 0.
             j["objects"][0]["position"] = {1e300, 0, 6};
         },
         nullptr, "Segment 'Segments/Gate_01': object 0 needs"},
        {"a 64-bit settings integer", "Settings/GameSettings",
         [](Json& j) { j["_numberLevelRateUs"] = 30000000000LL; }, nullptr,
         "field '_numberLevelRateUs': integer out of range"},
        {"a settings number beyond the float range", "Settings/GameSettings",
         [](Json& j) { j["_coeffBoss"] = 1e300; }, nullptr, "field '_coeffBoss': number out of range"},
        {"a NaN in settings", "Settings/GameSettings", nullptr, R"({"_coeffBoss": NaN})", "GameSettings"},
        {"segments that are no list", "Levels/Level_01", [](Json& j) { j["segments"] = 7; }, nullptr,
         "Level 'Levels/Level_01': its \"segments\" is not a list"},
        {"a wrong type in settings", "Settings/GameSettings", [](Json& j) { j["_coeffBoss"] = "high"; },
         nullptr, "field '_coeffBoss': expected a number"},
        {"a \"..\" segment address", "Levels/Level_01",
         [](Json& j) { j["segments"].push_back("../../../etc/passwd"); }, nullptr,
         "'../../../etc/passwd' has no template"},
        {"a \"..\" animation controller", "Skins/Skin_Default",
         [](Json& j) { j["_characterAnimatorAction"] = "../../../etc/passwd"; }, nullptr,
         "animation asset address '../../../etc/passwd' is not a content address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New folders for each case, so neither the damage nor the saved preferences of one run
        // reach the next.
        Engine::Testing::TempDirectory content, data;
        // Copies what is inside the shipped folder, so assets/ lies directly under the temporary
        // one. The rest of the content has to be there for the run to reach its end.
        fs::copy(ShippedContent(), content.Path(), fs::copy_options::recursive);
        fs::path file = fs::path(content.Path()) / "assets" / (std::string(c.file) + ".json");
        std::string text = c.rawText ? c.rawText : "";
        if (c.damage) {
            // The input stream is closed at the end of this statement, before the same file is
            // opened again for writing, which empties it.
            Json j = Json::parse(std::ifstream(file));
            // Assigning through j["key"] adds a missing key, so a settings case works even if the
            // shipped file leaves that field out.
            c.damage(j);
            text = j.dump();
        }
        std::ofstream(file) << text;
        PlayRun run = Play(content.Path(), data.Path());
        // EXPECT, not ASSERT, so one failing case does not keep the remaining ones from running.
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.logged), std::string::npos) << run.out;
        // One second is 60 frames; the full count shows that the fault did not end the run early.
        EXPECT_NE(run.out.find("Ran 60 frames"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("scene loaded Game (1)"), std::string::npos) << run.out;
    }
}

TEST(DamagedContentScenario, APreferenceFileHoldingTheLargestIntegersNeitherWrapsNorAborts) {
    Engine::Testing::TempDirectory data;
    // The library reads a braced list of string-and-value pairs as an object, so this writes three
    // named entries, each with its type and value. The stream closes with the statement, before
    // Play reads the file.
    std::ofstream(fs::path(data.Path()) / Engine::PlayerPrefs::FILE_NAME) << Json{
        {"Level", {{"type", "int"}, {"value", INT_MAX}}},
        {"SoftCurrency", {{"type", "int"}, {"value", INT_MAX}}},
        {"GameLaunchedNumber", {{"type", "int"}, {"value", INT_MAX}}}}.dump();
    PlayRun run = Play(ShippedContent(), data.Path());
    // Stops the test here, since the preference file says nothing useful after a failed run.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Saved value 'Level' holds 2147483647"), std::string::npos) << run.out;
    // Parsed again from disk, so the checks below see what the run saved and not what it held in
    // memory.
    Json prefs = Json::parse(std::ifstream(fs::path(data.Path()) / Engine::PlayerPrefs::FILE_NAME));
    // The level has a limit of its own and is brought down to it, while the coins have none below
    // INT_MAX and must come back unchanged.
    EXPECT_EQ(prefs["Level"]["value"], Modules::Saves::LEVEL_MAX);
    EXPECT_EQ(prefs["SoftCurrency"]["value"], INT_MAX);
    EXPECT_EQ(prefs["GameLaunchedNumber"]["value"], INT_MAX);  // one launch more saturates
    EXPECT_NE(run.out.find("Ran 60 frames"), std::string::npos) << run.out;
}

}  // namespace
