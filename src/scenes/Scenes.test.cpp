// The shipped content of the game scene: every record loads cleanly, every
// listed level is a template with its spawn point, the default skin is in the store,
// every rival template builds its rival.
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
#include "effects/SimpleTranslator.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "runner/AssGrow2.h"
#include "runner/obstacles/ActivetedObstacle.h"
#include "runner/obstacles/GirlAssObstacle.h"
#include "runner/obstacles/GirlAssPunchObstacle.h"
#include "runner/obstacles/GirlPunchObstacle.h"
#include "runner/obstacles/GirlTrigger.h"
#include "runner/skins/CharacterSkinController.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/RivalTemplates.h"
#include "scenes/Scenes.h"
#include "scenes/StorePanel.h"
#include "scenes/StorePanelSettings.h"
#include "store/StoreItemSettingsExtended.h"
#include "store/StorePageSettings.h"

namespace {

// Runs against the shipped content, with the real scene and template registration, so a broken
// record or a wrong address in the content fails here.
class ShippedGameSceneTest : public Engine::Testing::EngineTest {
protected:
    // The base set-up comes first, then the content path, then registration, which reads tuning
    // files from that path.
    void SetUp() override {
        EngineTest::SetUp();
        const char* dir = std::getenv("JOLVO_CONTENT_DIR");
        Engine::Application::SetContentPath(dir ? dir : "content");
        Jolvo::Scenes::RegisterAll();
    }
    // Loads a record and reports a failure under its address. EXPECT is used because ASSERT cannot
    // return from a function that yields a value; the caller gets null and has to check before
    // using the pointer. The handle is not released here, as callers go on reading the record
    // after this function has returned.
    template <class T>
    T* Load(const std::string& address) {
        auto handle = Engine::Assets::LoadAsset<T>(address);
        EXPECT_NE(handle.Result(), nullptr) << address;
        return handle.Result();
    }
    // Exists before SetUp runs, and each test ends by requiring that no warning or worse was
    // captured. A record that loads but logs a complaint therefore fails as well.
    Engine::Testing::LogCapture _log;
};

TEST_F(ShippedGameSceneTest, RecordsLoadAndLevelsHaveTheirSpawnPoint) {
    auto* scene = Load<Jolvo::Scenes::GameSceneSettings>(Jolvo::Scenes::GAME_SCENE_SETTINGS);
    // The results of these four loads are not kept: the checks are that each record is found and
    // that reading it logs no warning.
    Load<Jolvek::MetaConfig>("Settings/MetaConfig");
    Load<Jolvek::ArenaConfig>("Settings/ArenaConfig");
    Load<Jolvek::Location>("Settings/LocationOld");
    Load<Jolvek::Location>("Settings/LocationExpensive");
    auto* store = Load<Modules::Store::StorePageSettings>("Settings/StorePageSettings");
    // Stops the test before either pointer is dereferenced; Load only records the failure.
    ASSERT_TRUE(scene && store);
    ASSERT_FALSE(store->StorePages().empty());
    ASSERT_FALSE(store->StorePages()[0].Items().empty());
    // Ties two files together: the skin selected by default in the game scene's record must be the
    // first item on the store's first page. Reordering that page means changing
    // _selectedPlayerAndroid too.
    EXPECT_EQ(store->StorePages()[0].Items()[0]->Id(), scene->_selectedPlayerAndroid);

    // Both level lists have to pass the same checks, including the one against the single loop
    // number in the scene record.
    for (const char* list : {"Settings/LevelSettings", "Settings/LevelSettingsEasier"}) {
        auto* levels = Load<Jolvek::LevelSettings>(list);
        ASSERT_TRUE(levels);
        ASSERT_FALSE(levels->levels.empty()) << list;
        // Strictly less: with 10 levels in the list, a loop number of 9 passes and 10 fails. The
        // shorter of the two lists sets the limit.
        EXPECT_LT(scene->_numberlevelLoop, int(levels->levels.size())) << list;
        for (const auto& level : levels->levels) {
            // Checked before Instantiate, so an unregistered level is reported by its address.
            ASSERT_TRUE(Engine::Templates::Has(level.Address())) << level.Address();
            Engine::GameObject* root = Engine::Instantiate(level.Address());
            ASSERT_NE(root, nullptr);
            auto* controller = root->GetComponent<LevelController>();
            ASSERT_NE(controller, nullptr) << level.Address();
            EXPECT_EQ(controller->_levelType, LevelType::Custom) << level.Address();
            // This lookup is by tag and not below root, so a spawn point left over from another
            // level would satisfy it. That is why each level is destroyed before the next one is
            // built.
            EXPECT_NE(Engine::GameObject::FindWithTag("Respawn"), nullptr) << level.Address();
            // Immediate, because no frame passes between two turns of this loop.
            Engine::Object::DestroyImmediate(root);
        }
    }
    // The generated level is not in the lists above, so it is built from its own address and must
    // carry the other level type.
    Engine::GameObject* generated = Engine::Instantiate(Jolvo::Scenes::LEVEL_AUTO_GENERATE_TEMPLATE);
    ASSERT_NE(generated, nullptr);
    EXPECT_EQ(generated->GetComponent<LevelController>()->_levelType, LevelType::AutoGenerate);
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

// The store sells skins of the skin catalogue, each once, for coins, on
// pages it can build; every item can reach a weighted draw.
TEST_F(ShippedGameSceneTest, TheShippedStoreSellsEachSkinOnceOnPagesItCanBuild) {
    // The set of ids is declared outside the page loop, so a skin offered on two different pages
    // counts as a duplicate just like one listed twice on the same page.
    auto* store = Load<Modules::Store::StorePageSettings>("Settings/StorePageSettings");
    auto* skins = Load<PlayerCharactersAllSkinsSettings>("Skins/AllSkins");
    Load<Jolvo::Scenes::StorePanelSettings>(Jolvo::Scenes::STORE_PANEL_SETTINGS);
    ASSERT_TRUE(store && skins);
    std::set<std::string> ids;
    for (const auto& page : store->StorePages()) {
        EXPECT_EQ(page.PageType(), Jolvo::Scenes::STORE_SKIN_PAGE_KIND);
        // The page's address must be a registered template, or the store could not build that
        // page.
        EXPECT_TRUE(Engine::Templates::Has(page.Page())) << page.Page();
        for (const auto& item : page.Items()) {
            ASSERT_TRUE(item);
            // insert reports false in second when the id is already in the set, which is how a
            // repeated skin is caught.
            EXPECT_TRUE(ids.insert(item->Id()).second) << item->Id();
            // Comparing the id, and not only asking whether something came back, also catches a
            // lookup that answers with a different skin.
            EXPECT_EQ(skins->GetSkinSettings(item->Id())->SkinId(), item->Id());
            // A price of 0 is allowed; only negative prices fail.
            EXPECT_GE(item->Price(), 0) << item->Id();
            // Pages hold their items through a base type. The cast gives null for an item that was
            // not created as the extended kind.
            EXPECT_NE(dynamic_cast<const StoreItemSettingsExtended*>(item.get()), nullptr) << item->Id();
        }
    }
    EXPECT_GE(ids.size(), 5u);
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

// The generator's catalogue, start segments and connectors describe their
// segment files, and it holds every kind the generator draws on either floor.
TEST_F(ShippedGameSceneTest, TheGeneratorCatalogueMatchesItsSegmentsAndHoldsEveryKind) {
    // Compares each catalogue record with the segment built from its template, then checks which
    // kinds the main list holds.
    auto* config = Load<LevelSegmentsConfig>(Jolvo::Scenes::LEVEL_SEGMENTS_CONFIG);
    ASSERT_TRUE(config);
    // Both connectors are added to the list below, so a missing one stops the test here.
    ASSERT_TRUE(config->_segmentConnect && config->_finishConnect);
    // A copy, so that the start segments and connectors can be appended without changing the
    // loaded config. The main list alone is needed again for the check of kinds at the end.
    SegmentList named = config->_segmentsFull;
    std::set<SegmentType> starts;
    for (const auto& start : config->_startSegment) {
        ASSERT_TRUE(start.SegmentLevelStart);
        named.push_back(start.SegmentLevelStart);
        starts.insert(start.SegmentLevelStart->SegmentType());
    }
    // The order of the start list matters: its first entry must have a percentage of 0.
    EXPECT_EQ(config->_startSegment.front().percentSegment, 0);
    // Equality of sets works both ways: a missing Start or Up fails, and so does a start segment
    // of another type.
    EXPECT_EQ(starts, (std::set<SegmentType>{SegmentType::Start, SegmentType::Up}));  // both floors
    named.push_back(config->_segmentConnect);
    named.push_back(config->_finishConnect);
    for (const SegmentRef& record : named) {
        ASSERT_TRUE(record);
        const std::string& address = record->SegmentTemplate().Address();
        Engine::GameObject* segment = Engine::Instantiate(address);
        ASSERT_NE(segment, nullptr) << address;
        // The card belongs to the instantiated segment, so the comparisons have to come before the
        // segment is destroyed.
        const auto* card = segment->GetComponent<SegmentLevel>();
        ASSERT_NE(card, nullptr) << address;
        // These values are stored twice, in the catalogue record and on the segment's own card.
        // Editing one without the other fails here under the segment's address.
        EXPECT_EQ(card->SegmentType(), record->SegmentType()) << address;
        EXPECT_EQ(card->LenghtSegment(), record->LenghtSegment()) << address;
        EXPECT_EQ(card->AssHealthSegment(), record->AssHealthSegment()) << address;
        EXPECT_EQ(card->StartEntrance(), record->StartEntrance()) << address;
        EXPECT_EQ(card->EndEntrance(), record->EndEntrance()) << address;
        EXPECT_EQ(card->IsAfterSegmentConnect(), record->IsAfterSegmentConnect()) << address;
        Engine::Object::DestroyImmediate(segment);
    }
    // Collected from _segmentsFull and not from named, because the start segments and connectors
    // added there would bring in kinds that the main list must not hold.
    std::set<SegmentType> kinds;
    for (const SegmentRef& record : config->_segmentsFull) kinds.insert(record->SegmentType());
    // Counts through the enum by casting, which needs its values to run from 0 to
    // SEGMENT_TYPE_COUNT - 1 without gaps.
    for (int t = 0; t < SEGMENT_TYPE_COUNT; ++t) {
        auto type = SegmentType(t);
        bool drawn =
            type != SegmentType::Start && type != SegmentType::Nothing && type != SegmentType::FinishConnect;
        // A set counts 0 or 1, so this checks both directions: a drawn kind must be present, and
        // Start, Nothing and FinishConnect must be absent. For Start, count is 0 and drawn is
        // false, which match.
        EXPECT_EQ(kinds.count(type) == 1, drawn) << SegmentTypeName(type);
    }
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

// Every shipped rival is built around its rival with the parts it looks up,
// wears its skin and starts as it should.
TEST_F(ShippedGameSceneTest, EveryShippedRivalIsBuiltWithItsPartsAndWearsItsSkin) {
    auto handle = Engine::Assets::LoadAsset<Jolvo::Scenes::RivalTemplatesSettings>(
        Jolvo::Scenes::RivalTemplates::SETTINGS);
    ASSERT_NE(handle.Result(), nullptr);
    std::set<Jolvo::Scenes::RivalKind> kinds;
    for (const auto& rival : handle.Result()->_rivals) {
        // Adds the rival's address to each failure message in this pass, since the checks below do
        // not name it themselves.
        SCOPED_TRACE(rival._address);
        kinds.insert(rival._kind);
        Engine::GameObject* root = Engine::Instantiate(rival._address);
        ASSERT_NE(root, nullptr);
        StepSeconds(0.3f);  // first frames; a skin loaded at run time arrives
        switch (rival._kind) {
            case Jolvo::Scenes::RivalKind::GirlAss: {
                auto* girl = root->GetComponentInChildren<GirlAssObstacle>();
                ASSERT_NE(girl, nullptr);
                ASSERT_NE(girl->GetAnimator(), nullptr);
                EXPECT_TRUE(girl->GetAnimator()->HasController());
                // AssGrow2 sits on the same object as the obstacle, so it is looked up from girl
                // and not from root.
                EXPECT_EQ(girl->GetComponent<AssGrow2>()->AssSize(), float(rival._assSize));
                EXPECT_NE(root->GetComponentInChildren<GirlTrigger>(), nullptr);
                break;
            }
            case Jolvo::Scenes::RivalKind::GirlAssPunch: {
                auto* girl = root->GetComponent<GirlAssPunchObstacle>();
                ASSERT_NE(girl, nullptr);
                // The skin of this kind arrives while the frames are stepped, so its id and
                // animator can be checked only after StepSeconds.
                EXPECT_EQ(root->GetComponent<CharacterSkinController>()->CurrentSkinId(), rival._skinId);
                ASSERT_NE(girl->GetAnimator(), nullptr) << "the skin delivered its animator";
                EXPECT_TRUE(girl->GetAnimator()->HasController());
                break;
            }
            case Jolvo::Scenes::RivalKind::GirlPunch: {
                auto* girl = root->GetComponentInChildren<GirlPunchObstacle>();
                ASSERT_NE(girl, nullptr);
                // No player has reached the activation trigger in this test, so the rival must
                // still be waiting while its root already strafes.
                EXPECT_TRUE(girl->IsNotRun()) << "strafing until woken";
                EXPECT_TRUE(root->GetComponent<SimpleTranslator>()->activate) << "the strafe has started";
                EXPECT_NE(root->GetComponentInChildren<ActivetedObstacle>(), nullptr);
                break;
            }
        }
        // Sums ActiveSelf over the objects named in the list, inactive ones included in the
        // search. Two variants with one on give 1 + 0 = 1, the expected sum for GirlAss and
        // GirlAssPunch; for GirlPunch the sum must be 0.
        if (!rival._hairs.empty()) {
            int hairs = 0;
            for (const auto& name : rival._hairs)
                for (auto* t : root->GetComponentsInChildren<Engine::Transform>(true))
                    if (t->GetGameObject().Name() == name) hairs += t->GetGameObject().ActiveSelf();
            EXPECT_EQ(hairs, rival._kind == Jolvo::Scenes::RivalKind::GirlPunch ? 0 : 1)
                << "one hair variant is on";
        }
        // Removes the rival at once, so the next one is stepped without it.
        Engine::Object::DestroyImmediate(root);
    }
    EXPECT_EQ(kinds.size(), 3u) << "every kind of rival is shipped";
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

}  // namespace
