/*
 * Steps the engine by hand and counts callback runs to check how updaters end: by returning true,
 * by name, or with their scene. Callbacks capture local counters by reference, so each test has to
 * end its updaters before those locals go away. The last test covers the console filter through a
 * log sink.
 */
#include "core/util/FunctionFixedUpdater.h"

#include <gtest/gtest.h>

#include "core/util/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"

using namespace Jolvek::Utils;

namespace {
class FunctionFixedUpdaterTest : public Engine::Testing::EngineTest {};
}  // namespace

TEST_F(FunctionFixedUpdaterTest, FunctionReturningTrueOnThirdCallRunsThreeSteps) {
    int calls = 0;
    FunctionFixedUpdater::Create([&] { return ++calls == 3; }, "three");
    // Calls one and two return false, the third returns true and removes the updater; the other
    // seven steps find nothing to run.
    StepFrames(10, 0.02f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(FunctionFixedUpdater::Count(), 0);
    EXPECT_EQ(Engine::GameObject::Find("FunctionFixedUpdater Object three"), nullptr);
}

TEST_F(FunctionFixedUpdaterTest, StopAllWithSameNameReplacesRunningOnes) {
    int a = 0, b = 0, c = 0;
    FunctionFixedUpdater::Create(
        [&] {
            ++a;
            return false;
        },
        "move");
    FunctionFixedUpdater::Create(
        [&] {
            ++b;
            return false;
        },
        "move");
    StepFrame(0.02f);
    // Both older updaters have run once by now. This call stops them before the first step of the
    // new one, so a and b stay at 1 while c reaches 3.
    FunctionFixedUpdater::Create(
        [&] {
            ++c;
            return false;
        },
        "move", true, true);
    StepFrames(3, 0.02f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 3);
    FunctionFixedUpdater::StopUpdaterWithName("nothing");  // harmless
    FunctionFixedUpdater::StopUpdaterWithName("move");
    EXPECT_EQ(FunctionFixedUpdater::Count(), 0);
}

TEST_F(FunctionFixedUpdaterTest, PausedUpdaterKeepsHostAndSceneUnloadForgetsAll) {
    int calls = 0;
    // The lambda returns nothing, so it can only match the overload whose updater never ends by
    // itself.
    auto u = FunctionFixedUpdater::Create([&] { ++calls; });
    u->Pause();
    StepFrames(3, 0.02f);
    EXPECT_EQ(calls, 0);
    u->Resume();
    StepFrame(0.02f);
    EXPECT_EQ(calls, 1);
    Engine::SceneManager::Register(5, "Next", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(5);
    StepFrame(0.02f);
    EXPECT_EQ(FunctionFixedUpdater::Count(), 0);  // a new anchor, an empty list
    // The test still holds u, so it is the lost host, not a dead updater, that stops the calls.
    StepFrames(3, 0.02f);
    EXPECT_EQ(calls, 2);  // its host went with the scene (the last step ran before the load)
}

TEST(Console, PrintsOnlyErrorAndLogInDevelopmentBuilds) {
    std::vector<std::string> lines;
    int sink = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view t) { lines.emplace_back(t); });
    Engine::Application::SetDevelopmentBuild(true);
    Console::Print("a", LogType::Error);
    Console::Print("b", LogType::Warning);
    Console::Print(3, LogType::Log);
    Console::Print("d", LogType::Assert);
    // With the flag off even an Error is dropped, so "e" must not appear.
    Engine::Application::SetDevelopmentBuild(false);
    Console::Print("e", LogType::Error);
    Engine::Application::SetDevelopmentBuild(true);
    Engine::Log::RemoveSink(sink);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "3"}));
}
