// The game from the first scene: two launches on one data directory.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "kit/consent/ConsentTestSupport.h"

namespace {

// Launches the whole game through the host on a temporary data directory and judges each launch by
// two things: the text it printed and the prefs.json it left behind. Play does the run and gathers
// both, and Count turns the printed text into numbers. A test that needs a later launch passes the
// same directory again, so what one launch saved is what the next one starts from. Small files
// written into that directory supply the player's input and the phone's answers.
// PlayerPrefs::Abandon comes before a test moves to another directory or edits prefs.json by hand.
struct PlayRun {
    int status = 0;
    std::string out;
    // Stays null when the run left no prefs.json, and becomes a discarded value, not an exception,
    // when the file does not parse.
    nlohmann::json prefs;
};

// Runs one launch to its end and only then reads prefs.json, so prefs holds what reached the disk,
// not what the game had in memory.
PlayRun Play(const std::string& dataDir, double seconds = 1.0, int fps = 60, const std::string& script = "",
             const std::string& profile = "") {
    Jolvo::Host::HostOptions options;
    options.profileFile = profile;
    options.command = "play";
    options.dataDir = dataDir;
    options.seconds = seconds;
    options.fps = fps;
    // An empty script option would play the default demo, so a launch without input has to ask for
    // "none" by name.
    options.scriptFile = script.empty() ? "none" : script;
    std::ostringstream out, err;
    PlayRun run;
    run.status = Jolvo::Host::RunPlay(options, out, err);
    run.out = out.str();
    std::ifstream file(std::filesystem::path(dataDir) / "prefs.json");
    if (file) run.prefs = nlohmann::json::parse(file, nullptr, false);
    return run;
}

// Counts plain substrings and moves on by one character after each hit, so overlapping hits count
// too: "aa" is found twice in "aaa".
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The first launch shows the privacy popup and the consent form, which the
// script answers; the second shows neither.
TEST(StartUpScenario, TwoLaunchesOnOneDataDirectory) {
    Engine::Testing::TempDirectory dir;
    const std::string script = (std::filesystem::path(dir.Path()) / "consent.txt").string();
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Play opens it. Both answers fall inside the one-second run.
    std::ofstream(script) << "0.2 tap 540 420\n0.4 consent accept\n";
    PlayRun first = Play(dir.Path(), 1.0, 60, script);
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(Count(first.out, "ui click PrivacyPolicyPopup/SafeArea/PortraitWindow/Popup/AcceptButton"), 1)
        << first.out;
    EXPECT_EQ(Count(first.out, "consent event=sdk call=ShowPrivacyOptionsForm"), 1) << first.out;
    EXPECT_EQ(first.prefs["OrvantGDPR"]["value"], 1);
    EXPECT_EQ(first.prefs["OrvantTcfGDPR"]["value"], 1);
    EXPECT_EQ(first.prefs["Orvant.Cmp.FormNum"]["value"], 2);
    EXPECT_EQ(Count(first.out, "scene loaded Game (1)"), 1) << first.out;
    EXPECT_EQ(Count(first.out, "level Level_01 loaded"), 1) << first.out;
    EXPECT_EQ(Count(first.out, "level Level_01 finish Finish/FinishMultiplier"), 1) << first.out;
    EXPECT_EQ(Count(first.out, "player set up, waiting for its animator"), 1) << first.out;
    ASSERT_TRUE(first.prefs.is_object());
    EXPECT_EQ(first.prefs["GameLaunchedNumber"]["value"], 1);
    EXPECT_EQ(first.prefs["SelectedStoreItem"]["value"], "Skin_Default");
    EXPECT_EQ(first.prefs["FirstApplicationStart"]["value"], 1);
    EXPECT_EQ(first.prefs["FirstVibrationInit"]["value"], 1);
    // The install's Firebase id goes to the publisher once, on the first launch.
    EXPECT_EQ(Count(first.out, "analytics fbs_app_instance_id {\"app_instance_id\":\"6f1c2a9e"), 1)
        << first.out;

    // The same script runs again, but with the consent already saved its tap must not reach a
    // popup: even a click logged on one would break the zero counts below.
    PlayRun second = Play(dir.Path(), 1.0, 60, script);
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(Count(second.out, "PrivacyPolicyPopup"), 0) << second.out;
    EXPECT_EQ(Count(second.out, "ShowPrivacyOptionsForm"), 0) << second.out;
    EXPECT_EQ(Count(second.out, "scene loaded Game (1)"), 1);
    EXPECT_EQ(Count(second.out, "player set up, waiting for its animator"), 1);
    // Only the launch count changed: the first start's resets do not run again.
    EXPECT_EQ(Count(second.out, "saved FirstApplicationStart"), 0) << second.out;
    EXPECT_EQ(second.prefs["GameLaunchedNumber"]["value"], 2);
    EXPECT_EQ(Count(second.out, "GetAnalyticsInstanceIdAsync"), 0) << second.out;
    for (auto& [key, entry] : first.prefs.items()) {
        if (key == "GameLaunchedNumber") continue;
        EXPECT_EQ(second.prefs[key], entry) << key;
    }
    // The loop visits only the first launch's keys, where a key that went missing compares as null
    // and fails. Equal sizes rule out the other case, a key that the second launch added.
    EXPECT_EQ(second.prefs.size(), first.prefs.size());
    Engine::PlayerPrefs::Abandon();
}

// The first launch's Firebase id: a failed request sends nothing and is not
// repeated; without Firebase it is never asked for.
TEST(StartUpScenario, NoFirebaseIdReachesThePublisherWhenFirebaseCannotGiveOne) {
    // The firebase text is a JSON object placed as it is into the profile; requests is how often
    // the log must mention the id request.
    struct Case {
        const char* firebase;
        int requests;
    };
    for (const Case& c : {Case{R"({"appInstanceIdError": "no network"})", 1},
                          Case{R"({"dependencyStatus": "UnavailableOther"})", 0}}) {
        Engine::Testing::TempDirectory dir;
        OrvantSDK::Testing::AnsweredConsentBefore(dir.Path());
        const std::string file = (std::filesystem::path(dir.Path()) / "phone.json").string();
        // For the first case the file reads {"analytics": {"firebase": {"appInstanceIdError": "no
        // network"}}}.
        std::ofstream(file) << R"({"analytics": {"firebase": )" << c.firebase << "}}";
        PlayRun run = Play(dir.Path(), 1.5, 60, "", file);
        ASSERT_EQ(run.status, 0) << run.out;
        // Shows that the launch still got as far as the game, so the zero counts below do not come
        // from a start that stalled.
        EXPECT_EQ(Count(run.out, "scene loaded Game (1)"), 1) << c.firebase << "\n" << run.out;
        EXPECT_EQ(Count(run.out, "GetAnalyticsInstanceIdAsync"), c.requests) << c.firebase;
        EXPECT_EQ(Count(run.out, "fbs_app_instance_id"), 0) << c.firebase;
        Engine::PlayerPrefs::Abandon();
    }
}

TEST(StartUpScenario, TheSavedProgressChoosesTheLevel) {
    Engine::Testing::TempDirectory dir;
    OrvantSDK::Testing::AnsweredConsentBefore(dir.Path());
    // This launch is there to leave a complete prefs.json, which is then edited as a later start
    // would find it.
    ASSERT_EQ(Play(dir.Path()).status, 0);
    Engine::PlayerPrefs::Abandon();
    // One level won: the next launch plays the second entry of the level list.
    auto file = std::filesystem::path(dir.Path()) / "prefs.json";
    nlohmann::json prefs = nlohmann::json::parse(std::ifstream(file));
    // An entry needs its type beside its value. The number is a zero-based place in the level
    // list: 0 is Level_01, so 1 must load Level_02.
    prefs["Level"] = {{"type", "int"}, {"value", 1}};
    std::ofstream(file) << prefs.dump();
    PlayRun next = Play(dir.Path());
    ASSERT_EQ(next.status, 0);
    EXPECT_EQ(Count(next.out, "level Level_02 loaded"), 1) << next.out;
    EXPECT_EQ(next.prefs["Level"]["value"], 1);
    // A count of 2 proves that the edited file was read; a fresh store would have given 1.
    EXPECT_EQ(next.prefs["GameLaunchedNumber"]["value"], 2);
    Engine::PlayerPrefs::Abandon();
}

// The first level of the first launch measures the frame rate from the tap on;
// the next launch reads the stored average and measures nothing.
TEST(StartUpScenario, TheFirstLevelMeasuresTheFrameRateOnce) {
    // low and high bound the average expected at fps; otherFps drives the second launch and lies
    // outside those bounds, so a new measurement could not pass for the old one.
    struct Case {
        int fps, otherFps;
        float low, high;
    };
    for (const Case& c : {Case{60, 20, 55.0f, 61.0f}, Case{20, 60, 19.0f, 21.5f}}) {
        Engine::Testing::TempDirectory dir;
        OrvantSDK::Testing::AnsweredConsentBefore(dir.Path());
        const std::string script = (std::filesystem::path(dir.Path()) / "tap.txt").string();
        std::ofstream(script) << "1.5 tap 540 960\n";
        // With the tap at 1.5 s, six seconds leave about 4.5 s of play for the average to be taken
        // and saved.
        PlayRun first = Play(dir.Path(), 6.0, c.fps, script);
        ASSERT_EQ(first.status, 0) << first.out;
        EXPECT_EQ(Count(first.out, "event OnGameStart"), 1) << first.out;
        ASSERT_TRUE(first.prefs.contains("AVERAGE_FPS")) << c.fps << "\n" << first.out;
        EXPECT_EQ(first.prefs["AVERAGE_FPS"]["type"], "float");
        const float measured = first.prefs["AVERAGE_FPS"]["value"].get<float>();
        EXPECT_GT(measured, c.low) << c.fps;
        EXPECT_LT(measured, c.high) << c.fps;

        PlayRun second = Play(dir.Path(), 6.0, c.otherFps, script);
        ASSERT_EQ(second.status, 0) << second.out;
        // The level must start here too, otherwise an unchanged average would prove nothing.
        EXPECT_EQ(Count(second.out, "event OnGameStart"), 1) << second.out;
        // Exact equality is intended: the value is only stored and read back. In the first case a
        // launch at 20 frames per second must still report the roughly 60 measured before.
        EXPECT_EQ(second.prefs["AVERAGE_FPS"]["value"].get<float>(), measured) << c.fps;
        Engine::PlayerPrefs::Abandon();
    }
}

}  // namespace
