/*
 * Checks how a saved level count becomes a level: the index arithmetic, the handling of bad lists,
 * the two loading paths and the singleton's lifetime. The tests write a level list and create the
 * settings manager before the level manager, because GetLevelIndex reads the list through that
 * manager. Those that depend on the generator switch then step a frame so that Start reads it.
 */
#include "core/flow/LevelManager.h"

#include <gtest/gtest.h>

#include "core/flow/FlowTestScene.h"
#include "core/saves/Saves.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"

using Modules::Saves::Saves;

namespace {

class LevelManagerTest : public Jolvo::Testing::FlowTestScene {
protected:
    // Counts log lines of Error level or above that contain the text; the tests pass the settings
    // asset's name to see that the message identifies it.
    int ErrorsNaming(const std::string& text) {
        int n = 0;
        for (const auto& line : _log.Lines())
            n += line.level >= Engine::LogLevel::Error && line.text.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(LevelManagerTest, LevelIndexCyclesFromTheLoopIndex) {
    struct Case {
        // With 50 entries and loop index 10, the first pass covers 0 to 49 and each later pass
        // covers the 40 entries 10 to 49, so 50, 90 and 130 all land on 10.
        int n, expected;
    } cases[] = {{0, 0},   {9, 9},   {10, 10}, {49, 49},  {50, 10},
                 {51, 11}, {89, 49}, {90, 10}, {129, 49}, {130, 10}};
    for (auto c : cases) EXPECT_EQ(LevelManager::LevelIndex(c.n, 50, 10), c.expected) << "n " << c.n;

    WriteLevelList(50);
    CreateSettingsManager();
    auto& levels = CreateLevelManager(10);
    // The same cases go through the settings asset, which must give equal results and log no error
    // for a valid loop index.
    for (auto c : cases) EXPECT_EQ(levels.GetLevelIndex(c.n), c.expected) << "n " << c.n;
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Error), 0);
}

TEST_F(LevelManagerTest, ListsNotLongerThanTheLoopIndexAreLoggedAndClamped) {
    struct Case {
        // Covers a loop index equal to the size, beyond it and negative; {1, 0} is the smallest
        // valid list and must log nothing.
        int size, loop;
    } cases[] = {{10, 10}, {5, 10}, {1, 0}, {3, -2}};
    for (auto c : cases) {
        WriteLevelList(c.size);
        Engine::Assets::Reset();  // read the rewritten list
        CreateSettingsManager();
        auto& levels = CreateLevelManager(c.loop);
        _log.Clear();
        // Forty counts run well past the longest list here, so both the first pass and the looping
        // are checked for range.
        for (int n = 0; n < 40; ++n) {
            int index = levels.GetLevelIndex(n);
            EXPECT_GE(index, 0) << c.size << "/" << c.loop << " n " << n;
            EXPECT_LT(index, c.size) << c.size << "/" << c.loop << " n " << n;
        }
        bool misconfigured = c.loop < 0 || c.loop >= c.size;
        EXPECT_EQ(ErrorsNaming("Settings/LevelSettings") > 0, misconfigured) << c.size << "/" << c.loop;
        // Both managers are removed at once and the statics reset, so the next case starts with
        // new instances and its own list.
        Engine::Object::DestroyImmediate(&levels.GetGameObject());
        LevelManager::ResetStatics();
        Engine::Object::DestroyImmediate(&JolvoManager::GameSettingsManager::Instance()->GetGameObject());
    }
}

TEST_F(LevelManagerTest, AnEmptyListLoadsNoLevelAndLogs) {
    WriteLevelList(0);
    CreateSettingsManager();
    auto& levels = CreateLevelManager(0);
    int raised = 0;
    auto sub = LevelManager::OnLevelLoadAsync.Subscribe([&] { ++raised; });
    StepFrame();
    levels.LoadLevel();
    StepFrames(3);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(levels.CurrentLevel(), nullptr);
    // One LoadLevel call logs exactly one error, and no event is raised even after further frames.
    EXPECT_EQ(ErrorsNaming("Settings/LevelSettings"), 1);
}

TEST_F(LevelManagerTest, HandMadeLevelLoadsByAddressOnTheNextFrame) {
    WriteLevelList(3);
    Saves::LevelComplete().SetValue(2);
    CreateSettingsManager();
    auto& levels = CreateLevelManager(0);
    StepFrame();
    std::vector<std::string> seen;
    auto sub = LevelManager::OnLevelLoadAsync.Subscribe([&] { seen.push_back(LevelManager::Namelevel()); });
    levels.LoadLevel();
    // The listed level loads asynchronously, so nothing is announced inside the call itself.
    EXPECT_TRUE(seen.empty());
    StepFrame();
    ASSERT_EQ(seen, std::vector<std::string>{"L2"});
    ASSERT_NE(levels.CurrentLevel(), nullptr);
    EXPECT_EQ(levels.CurrentLevel()->Name(), "L2");
    auto loaded = TraceOf("level");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].value("name", ""), "L2");
    EXPECT_EQ(loaded[0].value("index", -9), 2);
}

TEST_F(LevelManagerTest, TheGeneratedLevelFromThirtyWhenTheSwitchWasOnAtTheFirstFrame) {
    WriteLevelList(50);
    Saves::ValueAutoGenerate().SetValue("generator_on");
    CreateSettingsManager();
    auto& levels = CreateLevelManager(10);
    StepFrame();
    ASSERT_TRUE(levels.IsAutoGeneration());
    std::vector<std::string> seen;
    auto sub = LevelManager::OnLevelLoadAsync.Subscribe([&] { seen.push_back(LevelManager::Namelevel()); });

    // 29 is just below the default threshold of 30, so the list is still used although the switch
    // is on; the next count, 30, takes the generated path.
    Saves::LevelComplete().SetValue(29);
    levels.LoadLevel();
    StepFrame();
    Saves::LevelComplete().SetValue(30);
    levels.LoadLevel();  // created at once, announced inside the call
    EXPECT_EQ(seen, (std::vector<std::string>{"L29", "LevelAutoGenerate"}));

    // Switching the generator off later changes nothing until the next launch.
    Saves::ValueAutoGenerate().SetValue("generator_off");
    StepFrame();
    EXPECT_TRUE(levels.IsAutoGeneration());
}

TEST_F(LevelManagerTest, TheFirstInstanceSurvivesAndCopiesDestroyThemselves) {
    WriteLevelList(2);
    auto& first = CreateLevelManager();
    StepFrame();
    EXPECT_EQ(first.GetGameObject().GetScene(), &Engine::SceneManager::PersistentScene());
    // The switch is turned on after the first instance's Start, so a second reading, by it or
    // through the copy, would show up in the last check.
    Saves::ValueAutoGenerate().SetValue("generator_on");
    auto& copy = CreateLevelManager();
    // A Ref can be asked whether the copy is still alive after its destruction; the plain
    // reference could not.
    Engine::Ref<LevelManager> copyRef(&copy);
    StepFrames(2);
    EXPECT_FALSE(copyRef.IsAlive());
    EXPECT_EQ(LevelManager::Instance(), &first);
    EXPECT_FALSE(first.IsAutoGeneration());  // read once, at the first instance's first frame
}

}  // namespace
