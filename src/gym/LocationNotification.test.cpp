// The gym button's attention badges, decided from the gym's saved files on
// the runner's start panel: the rules in their order, and a locked button
// left alone.
#include "gym/LocationNotification.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "gym/AuPairData.h"
#include "gym/BuildingMetaLocation.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/GameHandleMeta.h"
#include "gym/GymTestContent.h"
#include "gym/LocationSaveData.h"
#include "gym/SaveDollarsDatas.h"
#include "gym/SaveFacilityDatas.h"
#include "gym/SessionData.h"

using Engine::GameObject;
using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

// Each test gets a fresh button object carrying the component under test and two child badges.
// What a badge shows is read back as a sprite index, so an expectation is a plain number or
// nothing at all.
class LocationNotificationTest : public GymTestContent {
protected:
    void SetUp() override {
        SetUpGym(R"({"_timeMinBusy": 100, "_timeMaxBusy": 100, "_bottleMachineStart": 5, "_timeBuy": 30})");
        auto* go = GameObject::Create("OpenLocationButton");
        _badges = &go->AddComponent<Jolvek::LocationNotification>();
        _badges->_metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
        // The tuples hold the addresses of the component's own fields, so one loop builds and
        // wires both badges. They start inactive, as a badge that no rule has touched.
        for (auto [badge, image, name] :
             {std::tuple{&_badges->_attention, &_badges->_imageAttention, "One"},
              std::tuple{&_badges->_attentionTwo, &_badges->_imageAttentionTwo, "Two"}}) {
            *badge = GameObject::CreateChild(name, go->GetTransform());
            *image = &(*badge)->AddComponent<Engine::Image>();
            (*badge)->SetActive(false);
        }
        // Four separate sprites make identity enough to tell them apart. The numbers expected
        // below, 0 to 3, are positions in this list.
        for (int i = 0; i < 4; ++i)
            _badges->_spriteRAttention.push_back(
                Engine::Sprite::Create("Attention" + std::to_string(i), Engine::Rect(0, 0, 10, 10)));
    }

    // The sprite a badge shows, none while hidden.
    std::optional<int> Shown(const Engine::Ref<GameObject>& badge, const Engine::Ref<Engine::Image>& image) {
        // Activity is checked before the sprite, because a hidden badge may still hold the image
        // an earlier rule gave it.
        if (!badge->ActiveSelf()) return std::nullopt;
        for (size_t i = 0; i < _badges->_spriteRAttention.size(); ++i)
            if (image->GetSprite() == _badges->_spriteRAttention[i]) return int(i);
        // A visible badge with a sprite from outside the list gives -1. No case expects that, so
        // it fails the comparison instead of passing for a hidden badge.
        return -1;
    }
    // A negative argument gives a moment ahead of now: Ago(-3600.0) lies one hour in the future,
    // which is how the turned-back clock is set up.
    static Engine::DateTime Ago(double seconds) { return Engine::Clock::UtcNow().AddSeconds(-seconds); }

    Jolvek::LocationNotification* _badges = nullptr;
};

TEST_F(LocationNotificationTest, TheRulesPickTheBadgesInTheirOrder) {
    struct Case {
        const char* what;
        int step;
        int levelComplete;
        float bottles;
        int dollars;                   // dollar records lying in the gym
        // An empty optional means that the file is not written at all, which is a different
        // situation from a file holding a zero or an old time.
        std::optional<double> hired;   // seconds since the last hire began
        std::optional<double> left;    // seconds since the gym was left
        std::optional<double> oldest;  // seconds since the oldest saved training began
        std::optional<int> built;      // things built in the location's save
        std::optional<int> one, two;   // sprites shown
    };
    // The rows pin limits by pairs: two dollars show sprite 2 and one shows nothing. The hire rows
    // are written as 1800 s of hire plus the time since it ended, so 1800 + 600 means a hire begun
    // 2400 s ago that has been over for 600 s.
    const Case cases[] = {
        {"the tutorial waits for the player", 2, 7, 5, 0, {}, {}, {}, {}, 3, {}},
        {"the tutorial, the runner not past the gym's level", 2, 6, 5, 0, {}, {}, {}, {}, {}, {}},
        {"no water and dollars lying", 7, 7, 0, 2, {}, {}, {}, {}, 2, 0},
        {"dollars lying", 7, 7, 5, 2, {}, {}, {}, {}, 2, {}},
        {"one dollar is not enough", 7, 7, 5, 1, {}, {}, {}, {}, {}, {}},
        {"the tutorial's build step", 5, 7, 5, 0, {}, {}, {}, {}, 0, {}},
        {"the build step with dollars lying keeps the dollars", 5, 7, 5, 2, {}, {}, {}, {}, 2, {}},
        {"the hire ran out more than 500 s ago", 7, 7, 5, 0, 1800.0 + 600.0, 600.0, {}, {}, 2, 0},
        {"the hire ran out 200 s ago", 7, 7, 5, 0, 1800.0 + 200.0, {}, {}, {}, {}, {}},
        {"a training over, nothing built", 7, 7, 5, 0, {}, 600.0, 200.0, {}, 2, {}},
        {"a training under way, little built", 7, 7, 5, 0, {}, 600.0, 100.0, 2, {}, {}},
        {"much built", 7, 7, 5, 0, {}, 600.0, {}, 5, 2, {}},
        {"much built and a training over", 7, 7, 5, 0, {}, 600.0, 200.0, 5, 2, 0},
        {"much built, left only 200 s ago", 7, 7, 5, 0, {}, 200.0, {}, 5, {}, {}},
        {"much built, the clock turned back", 7, 7, 5, 0, {}, -3600.0, {}, 5, {}, {}},
    };
    // The same badges serve all the rows, so Init(false) must also clear what the row before left:
    // the first row shows sprite 3 and the second expects both badges hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A row writes just the files it has values for, so the old ones must go first. Otherwise
        // the two dollars of the build-step row would still be lying there for the hire rows after
        // it.
        for (const char* file : {BunchOfMoneyStorage::DATA_DOLLAR_SAVE, AuPairData::DATA_AUPAIR_SAVE,
                                 GameHandleMeta::DATA_SESSION_END, BuildingMetaLocation::DATA_TRAINING_SAVE,
                                 Jolvek::LocationNotification::LOCATION_SAVE})
            Serializer::Delete(file);
        Saves::BuildTutorialNew().SetValue(c.step);
        Saves::LevelComplete().SetValue(c.levelComplete);
        // The config object outlives the row, so the bottle count is set every time; the 0 of the
        // no-water row would otherwise carry over to the next one.
        _badges->_metaConfig.Get()->SetBottleMachineStart(c.bottles);
        SaveDollarsDatas dollars;
        for (int i = 0; i < c.dollars; ++i)
            dollars.DollarDataList.push_back(
                {"d" + std::to_string(i), 1, Engine::Vector3{1, 0.1f, 1}, {}, 10});
        SaveDollarsDatas::Register();
        if (c.dollars) {
            // A failed write ends the whole test, since a missing file would make the row check
            // another situation. The badge checks below use EXPECT, so one wrong row does not hide
            // the results of the others.
            ASSERT_TRUE(Serializer::Save(BunchOfMoneyStorage::DATA_DOLLAR_SAVE, dollars));
        }
        AuPairData::Register();
        if (c.hired) {
            ASSERT_TRUE(Serializer::Save(AuPairData::DATA_AUPAIR_SAVE, AuPairData{Ago(*c.hired)}));
        }
        SessionData::Register();
        if (c.left) {
            ASSERT_TRUE(Serializer::Save(GameHandleMeta::DATA_SESSION_END, SessionData{Ago(*c.left)}));
        }
        SaveFacilityDatas::Register();
        if (c.oldest) {
            // The newer training, begun a second ago, is stored first and the older one second.
            // Taking the first entry instead of the oldest would therefore miss a training that is
            // over.
            ASSERT_TRUE(Serializer::Save(BuildingMetaLocation::DATA_TRAINING_SAVE,
                                         SaveFacilityDatas{{{"M_2", Ago(1.0)}, {"M_1", Ago(*c.oldest)}}}));
        }
        LocationSaveData::Register();
        if (c.built) {
            // The record's id equals its file name, and the loop index keeps the entries distinct:
            // a value of 5 gives five entries numbered 0 to 4.
            LocationSaveData location{Jolvek::LocationNotification::LOCATION_SAVE, {}, 0};
            for (int i = 0; i < *c.built; ++i) location.Data.push_back({0, i, 10});
            ASSERT_TRUE(Serializer::Save(Jolvek::LocationNotification::LOCATION_SAVE, location));
        }
        _badges->Init(false);
        EXPECT_EQ(Shown(_badges->_attention, _badges->_imageAttention), c.one);
        EXPECT_EQ(Shown(_badges->_attentionTwo, _badges->_imageAttentionTwo), c.two);
    }
}

// Step 2 and level 7 are the values of the first table row, where a rule does apply. The second
// badge is switched on beforehand so that hiding it would be noticed, and the closing Init(false)
// proves that the lock alone held the rules back.
TEST_F(LocationNotificationTest, ALockedButtonIsLeftAsItIs) {
    Saves::BuildTutorialNew().SetValue(2);
    Saves::LevelComplete().SetValue(7);
    _badges->_attentionTwo->SetActive(true);
    _badges->Init(true);
    EXPECT_FALSE(_badges->_attention->ActiveSelf()) << "no rule runs";
    EXPECT_TRUE(_badges->_attentionTwo->ActiveSelf()) << "nothing is hidden either";
    _badges->Init(false);
    EXPECT_EQ(Shown(_badges->_attention, _badges->_imageAttention), 3);
    EXPECT_FALSE(_badges->_attentionTwo->ActiveSelf());
}

}  // namespace
