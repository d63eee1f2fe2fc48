/*
 * Checks how a skin picks its controller address and portrait from an enum value, and how its
 * delayed loads report back. The fixture fills one `skin` from JSON text in which each animation
 * set has a distinct short address, so a wrong choice shows up as a wrong letter. The portraits
 * are loaded from real content files, while the short controller addresses are only compared or
 * used to make a load fail.
 */
#include "runner/skins/PlayerCharacterSkinSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/SettingsLoader.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

class SkinSettingsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Portraits are read from the content folder, so a folder named in the environment has to
        // be set before a test body loads one.
        if (const char* dir = std::getenv("JOLVO_CONTENT_DIR")) Engine::Application::SetContentPath(dir);
        auto report = Engine::SettingsLoader::LoadText(R"({"_skinId": "S",
            "_characterAnimatorAction": "a", "_characterAnimatorJolvo": "j", "_characterAnimatorMeta": "m",
            "_characterAnimatorSlap": "s", "_characterAnimatorSlapEnemy": "se", "_characterAnimatorTrySkin": "t",
            "_characterAnimatorOther": "o",
            "_portraitBattleSprite": "Skins/Portraits/Enemy_1_Battle",
            "_portraitMarketSprite": "Skins/Portraits/Enemy_1_Market",
            "_portraitTrySkinSprite": "Skins/Portraits/Enemy_1_TrySkin"})",
                                                       "skin", skin);
        ASSERT_TRUE(report.Loaded());
    }
    PlayerCharacterSkinSettings skin;
};

TEST_F(SkinSettingsTest, ControllerAndPortraitByValue) {
    // Values 0 to 6 each have their own address; 7 and -1 have none and fall back to that of
    // Action, "a".
    const std::vector<std::pair<int, const char*>> controllers = {
        {0, "a"}, {1, "j"}, {2, "m"}, {3, "s"}, {4, "t"}, {5, "o"}, {6, "se"}, {7, "a"}, {-1, "a"}};
    for (auto [value, address] : controllers)
        EXPECT_EQ(skin.ControllerAddress(static_cast<AnimationsSet>(value)), address) << value;
    // 3 lies outside the enum and gives the Market portrait.
    const std::vector<std::pair<int, const char*>> portraits = {
        {0, "Enemy_1_Battle"}, {1, "Enemy_1_Market"}, {2, "Enemy_1_TrySkin"}, {3, "Enemy_1_Market"}};
    for (auto [value, name] : portraits) {
        auto sprite = skin.LoadPortraitImmediate(static_cast<PortraitPlacement>(value));
        ASSERT_NE(sprite, nullptr) << value;
        EXPECT_EQ(sprite->Name(), name);
    }
}

TEST_F(SkinSettingsTest, AsynchronousLoadsCompleteInALaterFrame) {
    Engine::SpritePtr portrait;
    bool controllerCalled = false;
    PlayerCharacterSkinSettings::ControllerPtr controller;
    skin.LoadPortrait(PortraitPlacement::TrySkin, [&](Engine::SpritePtr s) { portrait = std::move(s); });
    // Replaces "a" with the address of a controller that exists, so that this load succeeds.
    skin._characterAnimatorAction = "Characters/Action";
    skin.LoadAnimation(AnimationsSet::Action, [&](PlayerCharacterSkinSettings::ControllerPtr c) {
        controllerCalled = true;
        controller = std::move(c);
    });
    // Neither callback may run inside the call that asked for the load.
    EXPECT_EQ(portrait, nullptr);
    EXPECT_FALSE(controllerCalled);
    StepFrames(2);
    ASSERT_NE(portrait, nullptr);
    EXPECT_FLOAT_EQ(portrait->GetRect().Width(), 512.0f);
    EXPECT_TRUE(controllerCalled);
    EXPECT_NE(controller, nullptr);

    // A controller that cannot be loaded still calls back, with none.
    controllerCalled = false;
    // Jolvo still has the address "j", which cannot be loaded. `controller` holds the result of
    // the earlier load, so finding it null afterwards proves that the callback passed null.
    skin.LoadAnimation(AnimationsSet::Jolvo, [&](PlayerCharacterSkinSettings::ControllerPtr c) {
        controllerCalled = true;
        controller = std::move(c);
    });
    StepFrames(2);
    EXPECT_TRUE(controllerCalled);
    EXPECT_EQ(controller, nullptr);
}

}  // namespace
