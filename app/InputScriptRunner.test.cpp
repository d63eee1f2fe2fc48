/*
 * Runs scripts against a small scene with two buttons and checks clicks, output and exit status.
 * The fixture writes each script to a temporary directory and starts a whole run through the host,
 * while the buttons record their names in the list behind Clicks(). The drag test instead steps
 * frames by hand, so that it can read the touch after each one.
 */
#include "app/InputScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/Host.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"

namespace {
using namespace Engine;

// Shared by the button listeners and the tests, and cleared in SetUp so that no clicks carry over
// from one test to the next.
std::vector<std::string>& Clicks() {
    static std::vector<std::string> clicks;
    return clicks;
}

// Activates its target once a second of game time has passed.
struct ShowAfterOneSecond : Behaviour {
    // Empty until the scene code assigns it after AddComponent returns, hence the test in Update.
    Ref<GameObject> target;
    void Update() override {
        if (Time::GameTime() >= 1.0f && target) target->SetActive(true);
    }
};

// A scene with two buttons; "Later" appears only after one second of play.
void RegisterButtonScene() {
    SceneManager::Register(0, "Buttons", [](Scene&) {
        RectTransform& canvas = Testing::MakeCanvas();
        RectTransform& panel = Testing::MakeRect("Menu Panel", canvas, {0, 0}, {1, 1}, {}, {}, false);
        for (const char* name : {"Play", "Later"}) {
            // Play sits at 300 and Later at 600, so the two rectangles, each 100 high, do not
            // overlap and a tap can reach only one of them.
            float y = std::string(name) == "Play" ? 300.0f : 600.0f;
            RectTransform& r = Testing::MakeRect(name, panel, {0.5f, 0}, {0.5f, 0}, {0, y}, {300, 100});
            r.GetGameObject().AddComponent<Button>().OnClick().AddListener(
                r.GetGameObject(), [n = std::string(name)] { Clicks().push_back(n); });
        }
        // Looked up before it is switched off, since finding it by path fails while it is
        // inactive. The component keeps the reference for later.
        GameObject* later = GameObject::Find("Canvas/Menu Panel/Later");
        later->SetActive(false);
        GameObject::Create("Shower")->AddComponent<ShowAfterOneSecond>().target = later;
    });
}

class ScriptedRun : public ::testing::Test {
protected:
    // The inner braces end the FrameDriver's life at once, before the scene is registered and
    // before the host starts its own run.
    void SetUp() override {
        { Testing::FrameDriver reset; }
        Clicks().clear();
        RegisterButtonScene();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir = std::filesystem::temp_directory_path() / ("jolvo_script_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        { Testing::FrameDriver reset; }
        std::filesystem::remove_all(dir);
    }
    // Returns the exit status of one full run and leaves its output in out and err. The temporary
    // ofstream closes at the end of its statement, so the script is complete on disk before
    // RunPlay reads it.
    int Run(const std::string& text, double seconds = 2.0) {
        std::ofstream(dir / "script.txt") << text;
        Jolvo::Host::HostOptions o;
        o.command = "play";
        o.dataDir = (dir / "data").string();
        o.scriptFile = (dir / "script.txt").string();
        o.seconds = seconds;
        out.str("");
        err.str("");
        return Jolvo::Host::RunPlay(o, out, err, RegisterButtonScene);
    }
    std::filesystem::path dir;
    std::ostringstream out, err;
};

TEST_F(ScriptedRun, ClickByPathTapsTheObjectsCentre) {
    // The tap at 0.5 aims at Later's place before it appears and must not count as a click. At 1.5
    // the button is active, and its path is found even without the leading "Canvas"; the log still
    // shows the full path.
    int rc =
        Run("0.1 click Canvas/Menu Panel/Play\n"
            "0.5 tap 540 600   # Later is still hidden\n"
            "1.5 click Menu Panel/Later\n");
    EXPECT_EQ(rc, 0) << err.str();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Play", "Later"}));
    EXPECT_NE(out.str().find("ui click Canvas/Menu Panel/Play"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("ui click Canvas/Menu Panel/Later"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("covered"), std::string::npos) << out.str();
}

TEST_F(ScriptedRun, ActionsAfterTheEndOfTheRunAreReported) {
    // The run lasts one second, so the actions at 5 and 6 are left over while the tap at 0.1 has
    // run. Leftover actions do not change the exit status.
    int rc = Run("0.1 tap 10 10\n5 tap 10 10\n6 up\n", 1.0);
    EXPECT_EQ(rc, 0) << err.str();
    EXPECT_NE(out.str().find("2 action(s) after the end of the run did not run"), std::string::npos)
        << out.str();
}

TEST_F(ScriptedRun, ClickOnACoveredObjectWarnsAndTapsWhatLiesOnTop) {
    int rc = Run("0.1 click Canvas/Menu Panel\n");
    EXPECT_EQ(rc, 0) << err.str();
    // No object that takes pointers lies at the panel's centre, so the runner puts its fixed text
    // in place of a path.
    EXPECT_NE(out.str().find("the centre of 'Canvas/Menu Panel' is covered by 'nothing that takes pointers'"),
              std::string::npos)
        << out.str();
}

TEST_F(ScriptedRun, ClickOnAMissingOrInactiveObjectFailsTheRun) {
    // Later becomes active only after one second, so the click at 0.5 finds nothing. The second
    // line would succeed on its own; the empty click list shows that it was not reached.
    int rc = Run("0.5 click Canvas/Menu Panel/Later\n1.5 click Canvas/Menu Panel/Play\n");
    EXPECT_EQ(rc, 2);
    EXPECT_NE(err.str().find("line 1: click at 0.5"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("no active interface object at 'Canvas/Menu Panel/Later'"), std::string::npos)
        << err.str();
    EXPECT_TRUE(Clicks().empty()) << "the run stopped at the failure";
}

TEST_F(ScriptedRun, MalformedScriptIsRefusedBeforeTheRun) {
    // The first line is valid and would click Play if actions ran while the script was still being
    // read.
    int rc = Run("0.1 click Canvas/Menu Panel/Play\n0.2 tap 1\n");
    EXPECT_EQ(rc, 2);
    EXPECT_NE(err.str().find("line 2: 'tap' takes 2 numbers"), std::string::npos) << err.str();
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(out.str(), "") << "nothing ran";
}

TEST_F(ScriptedRun, DragMovesTheFingerAlongTheLineThenLifts) {
    std::vector<Vector2> positions;
    std::vector<std::string> phases;
    Jolvo::Host::InputScript script =
        *Jolvo::Host::InputScript::Parse("0.1 drag 100 100 500 300 0.2\n").script;
    // Declared before the runner, so the runner is destroyed first and removes its hook while the
    // driver still exists.
    Testing::FrameDriver driver;
    Jolvo::Host::InputScriptRunner runner(script);
    runner.Start();
    for (int i = 0; i < 30; ++i) {
        driver.StepFrame(0.05f);
        // Skips the frames before the press and after the lift, leaving only those with a finger
        // down or just lifted.
        if (Input::TouchCount() == 0) continue;
        Touch t = Input::GetTouch(0);
        positions.push_back(t.position);
        phases.push_back(std::to_string(int(t.phase)));
    }
    // Frames end at 0.05, 0.10, ...: down at 0.10, moves at 0.15 (25%), 0.20 (50%), 0.25 (75%),
    // 0.30 (arrived), up at 0.35.
    ASSERT_EQ(positions.size(), 6u);
    EXPECT_EQ(positions[0], Vector2(100, 100));
    // Halfway along the line: 100 + 0.5 * 400 = 300 and 100 + 0.5 * 200 = 200.
    EXPECT_EQ(positions[2], Vector2(300, 200));
    EXPECT_EQ(positions[4], Vector2(500, 300));
    EXPECT_EQ(phases, (std::vector<std::string>{"0", "1", "1", "1", "1", "3"}));
    // Holds only once the finger has lifted, since an active drag keeps the runner unfinished.
    EXPECT_TRUE(runner.Finished());
}

}  // namespace
