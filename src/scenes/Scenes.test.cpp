// The shipped content of the game scene: every record loads cleanly, every
// listed level is a template with its spawn point, the default skin is in the store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/flow/LevelController.h"
#include "core/flow/LevelSegmentsConfig.h"
#include "core/flow/SegmentLevel.h"
#include "core/settings/ArenaConfig.h"
#include "core/settings/LevelSettings.h"
#include "core/settings/Location.h"
#include "core/settings/MetaConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/Scenes.h"
#include "store/StorePageSettings.h"

namespace {

class ShippedGameSceneTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* dir = std::getenv("JOLVO_CONTENT_DIR");
        Engine::Application::SetContentPath(dir ? dir : "content");
        Jolvo::Scenes::RegisterAll();
    }
    template <class T>
    T* Load(const std::string& address) {
        auto handle = Engine::Assets::LoadAsset<T>(address);
        EXPECT_NE(handle.Result(), nullptr) << address;
        return handle.Result();
    }
    Engine::Testing::LogCapture _log;
};

TEST_F(ShippedGameSceneTest, RecordsLoadAndLevelsHaveTheirSpawnPoint) {
    auto* scene = Load<Jolvo::Scenes::GameSceneSettings>(Jolvo::Scenes::GAME_SCENE_SETTINGS);
    Load<Jolvek::MetaConfig>("Settings/MetaConfig");
    Load<Jolvek::ArenaConfig>("Settings/ArenaConfig");
    Load<Jolvek::Location>("Settings/LocationOld");
    Load<Jolvek::Location>("Settings/LocationExpensive");
    auto* store = Load<StorePageSettings>("Settings/StorePageSettings");
    ASSERT_TRUE(scene && store);
    ASSERT_FALSE(store->StorePages().empty());
    ASSERT_FALSE(store->StorePages()[0].Items().empty());
    EXPECT_EQ(store->StorePages()[0].Items()[0].Id(), scene->_selectedPlayerAndroid);

    for (const char* list : {"Settings/LevelSettings", "Settings/LevelSettingsEasier"}) {
        auto* levels = Load<Jolvek::LevelSettings>(list);
        ASSERT_TRUE(levels);
        ASSERT_FALSE(levels->levels.empty()) << list;
        EXPECT_LT(scene->_numberlevelLoop, int(levels->levels.size())) << list;
        for (const auto& level : levels->levels) {
            ASSERT_TRUE(Engine::Templates::Has(level.Address())) << level.Address();
            Engine::GameObject* root = Engine::Instantiate(level.Address());
            ASSERT_NE(root, nullptr);
            auto* controller = root->GetComponent<LevelController>();
            ASSERT_NE(controller, nullptr) << level.Address();
            EXPECT_EQ(controller->_levelType, LevelType::Custom) << level.Address();
            EXPECT_NE(Engine::GameObject::FindWithTag("Respawn"), nullptr) << level.Address();
            Engine::Object::DestroyImmediate(root);
        }
    }
    Engine::GameObject* generated = Engine::Instantiate(Jolvo::Scenes::LEVEL_AUTO_GENERATE_TEMPLATE);
    ASSERT_NE(generated, nullptr);
    EXPECT_EQ(generated->GetComponent<LevelController>()->_levelType, LevelType::AutoGenerate);
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

// The generator's catalogue, start segments and connectors describe their
// segment files, and it holds every kind the generator draws on either floor.
TEST_F(ShippedGameSceneTest, TheGeneratorCatalogueMatchesItsSegmentsAndHoldsEveryKind) {
    auto* config = Load<LevelSegmentsConfig>(Jolvo::Scenes::LEVEL_SEGMENTS_CONFIG);
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->_segmentConnect && config->_finishConnect);
    SegmentList named = config->_segmentsFull;
    std::set<SegmentType> starts;
    for (const auto& start : config->_startSegment) {
        ASSERT_TRUE(start.SegmentLevelStart);
        named.push_back(start.SegmentLevelStart);
        starts.insert(start.SegmentLevelStart->SegmentType());
    }
    EXPECT_EQ(config->_startSegment.front().percentSegment, 0);
    EXPECT_EQ(starts, (std::set<SegmentType>{SegmentType::Start, SegmentType::Up}));  // both floors
    named.push_back(config->_segmentConnect);
    named.push_back(config->_finishConnect);
    for (const SegmentRef& record : named) {
        ASSERT_TRUE(record);
        const std::string& address = record->SegmentTemplate().Address();
        Engine::GameObject* segment = Engine::Instantiate(address);
        ASSERT_NE(segment, nullptr) << address;
        const auto* card = segment->GetComponent<SegmentLevel>();
        ASSERT_NE(card, nullptr) << address;
        EXPECT_EQ(card->SegmentType(), record->SegmentType()) << address;
        EXPECT_EQ(card->LenghtSegment(), record->LenghtSegment()) << address;
        EXPECT_EQ(card->AssHealthSegment(), record->AssHealthSegment()) << address;
        EXPECT_EQ(card->StartEntrance(), record->StartEntrance()) << address;
        EXPECT_EQ(card->EndEntrance(), record->EndEntrance()) << address;
        EXPECT_EQ(card->IsAfterSegmentConnect(), record->IsAfterSegmentConnect()) << address;
        Engine::Object::DestroyImmediate(segment);
    }
    std::set<SegmentType> kinds;
    for (const SegmentRef& record : config->_segmentsFull) kinds.insert(record->SegmentType());
    for (int t = 0; t < SEGMENT_TYPE_COUNT; ++t) {
        auto type = SegmentType(t);
        bool drawn =
            type != SegmentType::Start && type != SegmentType::Nothing && type != SegmentType::FinishConnect;
        EXPECT_EQ(kinds.count(type) == 1, drawn) << SegmentTypeName(type);
    }
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

}  // namespace
