// The shipped levels place every fan, lane wall, treadmill, platform and
// glass template, and each template comes with its parts wired.
#include "scenes/FanTemplates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/saves/SavesTestStore.h"
#include "core/settings/LevelSettings.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/LogCapture.h"
#include "runner/obstacles/FanDownObstacle.h"
#include "runner/obstacles/FanObstacle.h"
#include "runner/obstacles/FloorGlassObstacle.h"
#include "runner/obstacles/Glass_Vertical.h"
#include "runner/obstacles/Platform.h"
#include "runner/obstacles/Treadmill.h"
#include "runner/obstacles/TreadmillEats.h"
#include "runner/obstacles/VerticalWallObstacle.h"
#include "runner/obstacles/WallGlassObstacle.h"
#include "scenes/LevelTemplates.h"
#include "scenes/Scenes.h"

namespace {

using Engine::GameObject;

// The base fixture wraps this one: its set-up runs first and its tear-down last, so the content
// path and the templates exist only while the save store is in place.
class FanTemplatesTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        const char* dir = std::getenv("JOLVO_CONTENT_DIR");
        // Without JOLVO_CONTENT_DIR the settings and levels are looked up under the relative path
        // "content".
        Engine::Application::SetContentPath(dir ? dir : "content");
        Jolvo::Scenes::LevelTemplates::ResetLoggedMissing();
    }
    void TearDown() override {
        // The registry is static, so what the test registers would otherwise outlive it and reach
        // later tests in the same process.
        Engine::Templates::Clear();
        SavesTestStore::TearDown();
    }
};

// Repeated finds collapse in the set, so a kind counts once however many levels hold it. The kind
// must be spelled exactly as in the set compared at the end of the test.
template <class T>
void Note(GameObject& level, const char* kind, std::set<std::string>& seen) {
    if (!level.GetComponentsInChildren<T>(true).empty()) seen.insert(kind);
}

TEST_F(FanTemplatesTest, EveryKindIsPlacedByAShippedLevelWithItsPartsAndFields) {
    // Capturing starts before the templates are registered, so the closing check covers lines from
    // registration as well as from building the levels.
    Engine::Testing::LogCapture log;
    Jolvo::Scenes::RegisterTemplates();
    // Shared by both lists: a kind passes if a single level in either list places it.
    std::set<std::string> seen;
    for (const char* list : {"Settings/LevelSettings", "Settings/LevelSettingsEasier"}) {
        auto levels = Engine::Assets::LoadAsset<Jolvek::LevelSettings>(list);
        // A fatal check, because the loop below dereferences the result.
        ASSERT_TRUE(levels.Result());
        for (const auto& address : levels.Result()->levels) {
            GameObject* level = Engine::Instantiate(address.Address());
            ASSERT_NE(level, nullptr) << address.Address();
            Note<FanObstacle>(*level, "fan", seen);
            Note<FanDownObstacle>(*level, "down fan", seen);
            Note<VerticalWallObstacle>(*level, "lane wall", seen);
            Note<Treadmill>(*level, "belt", seen);
            Note<TreadmillEats>(*level, "food belt", seen);
            Note<Platform>(*level, "platform", seen);
            Note<FloorGlassObstacle>(*level, "glass floor", seen);
            Note<WallGlassObstacle>(*level, "glass wall", seen);
            // With no such fan in a level the loop checks nothing; the comparison of kinds at the
            // end makes sure that at least one level has one.
            for (auto* fan : level->GetComponentsInChildren<FanDownObstacle>(true)) {
                EXPECT_TRUE(fan->_jumpHit && fan->_jumpTrampoline);
                EXPECT_NE(fan->VibrateFan(), nullptr);
            }
            for (auto* floor : level->GetComponentsInChildren<FloorGlassObstacle>(true)) {
                // Fatal, since the next line reads through _glass.
                ASSERT_TRUE(floor->_glass && floor->_colliderFloor);
                EXPECT_EQ(floor->_glass->_weightRange.size(), 6u);
            }
            for (auto* wall : level->GetComponentsInChildren<Glass_Vertical>(true))
                EXPECT_TRUE(wall->pieces && wall->glass && wall->GlassFX && !wall->piesesList.empty());
            for (auto* food : level->GetComponentsInChildren<TreadmillEats>(true)) {
                EXPECT_TRUE(food->_cartPath && !food->_eatsObject.empty());
                // Asks only whether the cart's address is registered; no cart is built here.
                EXPECT_TRUE(Engine::Templates::Has(food->_dollyCart.Address()));
            }
            // Each level goes before the next is built; only the strings in seen carry over.
            Engine::Object::DestroyImmediate(level);
        }
    }
    // Equality works both ways: with no platform in any level the set has seven entries instead of
    // eight and the test fails, and an unexpected kind fails it too.
    EXPECT_EQ(seen, (std::set<std::string>{"fan", "down fan", "lane wall", "belt", "food belt", "platform",
                                           "glass floor", "glass wall"}));
    // The segments' field overrides all name fields of what they place.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("unknown"), std::string::npos) << line.text;
}

}  // namespace
