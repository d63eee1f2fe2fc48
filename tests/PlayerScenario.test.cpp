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
#include "core/flow/GameManager.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "kit/consent/ConsentTestSupport.h"
#include "scenes/Scenes.h"
#include "tests/ScenarioTrace.h"

namespace {

using Jolvo::Testing::ReadTrace;

TEST(PlayerScenario, ALoadedLevelEndsWithTheCharacterStandingIdle) {
    Engine::Testing::TempDirectory dir;
    OrvantSDK::Testing::AnsweredConsentBefore(dir.Path());
    Jolvo::Host::HostOptions options;
    options.command = "play";
    options.dataDir = dir.Path();
    options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
    options.scriptFile = "none";
    options.seconds = 2.0;
    std::ostringstream out, err;
    ASSERT_EQ(Jolvo::Host::RunPlay(options, out, err), 0) << out.str() << err.str();
    Engine::PlayerPrefs::Abandon();

    std::vector<std::string> story;  // the lines that matter, in order
    for (const auto& line : ReadTrace(options.traceFile)) {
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
    OrvantSDK::Testing::AnsweredConsentBefore(dir.Path());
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
    for (const auto& line : ReadTrace(options.traceFile)) {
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

// Whole runs of the first level to its finish: the demo that plays by default
// (it steers from side to side, through the gate, breaks the brick wall, jumps
// the pit, steers into a rival smaller than the character, which loses the
// butt fight, and flies off the trampoline) and a script that stops and goes
// on in the middle lane, through the wall, over the pit, between the rivals and
// off the trampoline. At the finish the character
// slows down, punches the finish enemy, crosses the detector and dances while
// the enemy flies and comes to rest.
TEST(PlayerScenario, TheFirstLevelIsRunToItsFinishLine) {
    struct Case {
        const char* name;
        std::string script;  // empty: the default demo
        std::vector<std::string> states;
        std::vector<std::string> story;
    };
    const Case cases[] = {
        {"the default demo",
         "",
         {"IdleState", "PhysicsMovement", "WallPunchState", "PhysicsMovement", "JumpState", "PhysicsMovement",
          "FightEnemyState", "IdleState", "PhysicsMovement", "PhysicsJumpCurve", "PhysicsMovement",
          "MovementFinish", "FinishState"},
         {"OnGameStart", "IObstacle Gate passed", "IWall PunchZone broken", "IJumping Pit",
          "rival fight GirlAssPunch Right character", "IEnemy GirlAssPunch passed",
          "IPositiveObstacle Trampoline", "IEnemy EnemyPunchFinish passed", "IFinish FinishDetector",
          "OnFinishGame", "OnFinishGame"}},
        {"stop and go",
         "1.5 tap 540 960\n2.0 down 540 600\n6.0 up\n7.0 down 540 600\n34 up\n",
         {"IdleState", "PhysicsMovement", "IdleState", "PhysicsMovement", "WallPunchState", "PhysicsMovement",
          "JumpState", "PhysicsMovement", "PhysicsJumpCurve", "PhysicsMovement", "MovementFinish",
          "FinishState"},
         {"OnGameStart", "IWall PunchZone broken", "IJumping Pit", "IPositiveObstacle Trampoline",
          "IEnemy EnemyPunchFinish passed", "IFinish FinishDetector", "OnFinishGame", "OnFinishGame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::TempDirectory dir;
        // The demo plays a first start (the privacy popup and the consent form); the script a later one.
        if (!c.script.empty()) OrvantSDK::Testing::AnsweredConsentBefore(dir.Path());
        Jolvo::Host::HostOptions options;
        options.command = "play";
        options.dataDir = dir.Path();
        options.traceFile = (std::filesystem::path(dir.Path()) / "trace.jsonl").string();
        options.seconds = 35.2;  // the first level only: the demo presses Continue on its win panel at 35.4 s
        if (!c.script.empty()) {
            options.scriptFile = (std::filesystem::path(dir.Path()) / "script.txt").string();
            std::ofstream(options.scriptFile) << c.script;
        }
        float left = 0.0f, right = 0.0f;
        int hook = 0;
        auto registerScenes = [&] {
            Jolvo::Scenes::RegisterAll();
            hook = Engine::Runtime::AddHook(Engine::FramePhase::EndOfFrame, [&] {
                auto* manager = JolvoManager::GameManager::Instance();
                if (auto* player = manager ? manager->PlayerHandler() : nullptr) {
                    const float x = player->GetTransform().Position().x;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            });
        };
        std::ostringstream out, err;
        ASSERT_EQ(Jolvo::Host::RunPlay(options, out, err, registerScenes), 0) << out.str() << err.str();
        Engine::Runtime::RemoveHook(hook);
        Engine::PlayerPrefs::Abandon();

        std::vector<std::string> states, story;
        for (const auto& line : ReadTrace(options.traceFile)) {
            const std::string kind = line.value("kind", "");
            const std::string name = line.value("name", "");
            if (kind == "state") states.push_back(line.value("to", ""));
            if (kind == "contact" && line.value("contract", "") != "ISubjects")
                story.push_back(line.value("contract", "") + " " + line.value("object", "") +
                                (line.contains("result") ? " " + line.value("result", "") : ""));
            if (kind == "event" && (name == "OnGameStart" || name == "OnFinishGame" || name == "OnGameLose"))
                story.push_back(name);
            if (kind == "rival")
                story.push_back("rival " + line.value("event", "") + " " + line.value("object", "") + " " +
                                line.value("side", "") + " " + line.value("winner", ""));
        }
        EXPECT_EQ(states, c.states) << out.str();
        EXPECT_EQ(story, c.story) << out.str();
        EXPECT_GE(left, -1.8f);
        EXPECT_LE(right, 1.8f);
        if (c.script.empty()) {
            // The demo steers to both sides; the host shows the fresh store's defaults in one line.
            EXPECT_LT(left, -0.5f);
            EXPECT_GT(right, 0.5f);
            EXPECT_NE(out.str().find("values of a fresh store at their defaults"), std::string::npos);
            EXPECT_EQ(out.str().find("saved SoundSetting"), std::string::npos) << out.str();
            EXPECT_NE(out.str().find("character crosses the finish line"), std::string::npos);
        }
    }
}

}  // namespace
