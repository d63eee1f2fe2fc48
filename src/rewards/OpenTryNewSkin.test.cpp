#include "rewards/OpenTryNewSkin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/FlowTestScene.h"
#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/saves/StoreItemPrefs.h"
#include "core/settings/GameSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "rewards/TrySkinLogic.h"

namespace {

// Settings as shipped: first offer on level 2, then every 3rd level after
// 3 counted wins; prize levels 8, 14, 20, ...; the default gift period.
TEST(TrySkinOffer, OfferRuleTable) {
    const Engine::Vector4 period(5, 6, 20, 17);
    struct Case {
        int levelComplete;
        float gift;
        int levelTrySkin;
        int throwlevelTry;
        int throwLevelPrize;
        bool offer;
    } cases[] = {
        {1, 100, 0, 3, 6, true},   // the first offer level ignores every other rule
        {0, 0, 9, 3, 6, false},    // before the first offer level
        {4, 0, 3, 3, 6, true},     // on the interval with enough wins counted
        {4, 0, 2, 3, 6, false},    // too few wins counted
        {4, 80, 3, 3, 6, false},   // the gift bar completes (first step 20)
        {3, 0, 3, 3, 6, false},    // off the interval
        {7, 0, 3, 3, 6, false},    // the first prize level
        {13, 0, 3, 3, 6, false},   // a later prize level
        {10, 82, 3, 3, 6, true},   // later step 17: the bar stops at 99
        {10, 83, 3, 3, 6, false},  // later step 17: the bar completes
        {4, 0, 3, 0, 6, false},    // no try interval: only the first offer level
        {1, 0, 0, 0, 6, true},     //
        {13, 0, 3, 3, 0, true},    // no prize interval: only the first prize level
        {7, 0, 3, 3, 0, false},    //
        {-1, 0, 9, 3, 6, false},   // a damaged win count
    };
    for (const auto& c : cases) {
        GameSettings settings;
        settings.SetThrowlevelTry(c.throwlevelTry);
        settings.SetThrowLevelPrize(c.throwLevelPrize);
        EXPECT_EQ(OpenTryNewSkin::IsTrySkin(c.levelComplete, c.gift, c.levelTrySkin, period, settings),
                  c.offer)
            << "level " << c.levelComplete << " gift " << c.gift << " counted " << c.levelTrySkin
            << " intervals " << c.throwlevelTry << "/" << c.throwLevelPrize;
    }
}

}  // namespace

using Modules::Saves::Saves;

namespace {

class TrySkinCatalogue : public Jolvo::Testing::FlowTestScene {
protected:
    // A catalogue of one worn skin and two locked giveaway skins, and an
    // inactive try panel on it.
    TrySkinLogic& TryPanelOnTwoLockedSkins() {
        WriteAsset("Settings/StorePageSettings",
                   R"({"_storePages": [{"_items": [{"_id": "Player_1", "_isLocked": false},
                                                   {"_id": "Player_2"}, {"_id": "Player_3"}]}]})");
        CreateSettingsManager();
        auto* panel = Engine::GameObject::Create("TrySkinPanel");
        panel->SetActive(false);
        return panel->AddComponent<TrySkinLogic>();
    }
};

TEST_F(TrySkinCatalogue, NoLockedGiveableSkinLeavesNothingToOffer) {
    EXPECT_TRUE(OpenTryNewSkin::IsOpenAllSkin());  // no settings manager
    WriteAsset("Settings/StorePageSettings",
               R"({"_storePages": [{"_items": [{"_id": "Player_1", "_isLocked": false},
                                               {"_id": "Player_2", "_isLocked": true}]},
                                   {"_items": [{"_id": "Player_3", "_isLocked": true, "_canBeSell": false}]}]})");
    CreateSettingsManager();
    EXPECT_FALSE(OpenTryNewSkin::IsOpenAllSkin());
    // Player_2 unlocked in the store: only a skin that is never given away stays locked.
    Modules::Saves::StoreItemPrefs("Player_2", true).SetIsLocked(false);
    EXPECT_TRUE(OpenTryNewSkin::IsOpenAllSkin());
}

// The start panel's button: hidden on a level without an offer (nothing
// chosen, the offer flag kept), a new pick when the offered skin is worn
// after it was got elsewhere, hidden once a try starts.
TEST_F(TrySkinCatalogue, TheOfferButtonFollowsTheLevelAndTheWornSkin) {
    auto& logic = TryPanelOnTwoLockedSkins();
    auto* go = Engine::GameObject::Create("TrySkinButton");
    go->SetActive(false);
    auto& offer = go->AddComponent<OpenTryNewSkin>();
    offer._panelTrySkin = &logic;

    Saves::LevelComplete().SetValue(2);  // level 3: off the interval
    go->SetActive(true);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(offer.Skin, nullptr);
    EXPECT_EQ(Saves::ShowedTrySkin().Value(), 0);

    Saves::LevelComplete().SetValue(1);  // level 2: the first offer level
    go->SetActive(true);
    StepFrame();
    ASSERT_TRUE(go->ActiveSelf());
    ASSERT_NE(offer.Skin, nullptr);
    EXPECT_EQ(Saves::ShowedTrySkin().Value(), 1);
    EXPECT_EQ(Saves::ShowedTrySkinLvl().Value(), 1);
    const std::string first = offer.Skin->Id();
    // Bought and worn in the store while offered: the other locked skin is offered.
    Saves::StoreItem(*offer.Skin).SetIsLocked(false);
    Saves::SelectedStoreItem().SetValue(first);
    ASSERT_NE(offer.Skin, nullptr);
    EXPECT_EQ(offer.Skin->Id(), first == "Player_2" ? "Player_3" : "Player_2");
    EXPECT_TRUE(go->ActiveSelf());
    Saves::SelectedTrySkinItem().SetValue("Player_1");  // a try started
    EXPECT_FALSE(go->ActiveSelf());
}

// The try panel's pick: the first-offer item once while it is locked, then a
// random locked giveaway skin, the declined gift skin only when it is alone.
TEST_F(TrySkinCatalogue, TheTryPanelPicksTheFirstOfferOnceThenTheDeclinedGiftLast) {
    auto& logic = TryPanelOnTwoLockedSkins();
    logic._firstOpenItem = "Player_3";
    Saves::GiftLastId().SetValue("Player_3");
    ASSERT_NE(logic.GetSkin(), nullptr);
    EXPECT_EQ(logic.Skin()->Id(), "Player_3");
    EXPECT_EQ(Saves::ShowedTrySkin().Value(), 1);
    for (int i = 0; i < 20; ++i) {
        logic.ResetSkin();
        ASSERT_NE(logic.GetSkin(), nullptr);
        EXPECT_EQ(logic.Skin()->Id(), "Player_2");
    }
    Modules::Saves::StoreItemPrefs("Player_2", true).SetIsLocked(false);
    logic.ResetSkin();
    ASSERT_NE(logic.GetSkin(), nullptr);
    EXPECT_EQ(logic.Skin()->Id(), "Player_3");
}

// A try panel opened with nothing to offer closes, unpauses and leaves the
// start screen to its tap to play (it never starts a level without it).
TEST_F(TrySkinCatalogue, NothingToTryLeavesTheStartScreenPlayable) {
    CreateSettingsManager();
    Modules::Saves::StoreItemPrefs("Player_2", true).SetIsLocked(false);
    std::vector<std::string> raised;
    Engine::Subscriptions subs;
    subs += GameEvents::OnPauseGame.Subscribe([&] { raised.push_back("pause"); });
    subs += GameEvents::OnUnPauseGame.Subscribe([&] { raised.push_back("unpause"); });
    subs += GameEvents::OnGameStartTrySkin.Subscribe([&] { raised.push_back("start"); });
    auto* go = Engine::GameObject::Create("TrySkinPanel");
    go->SetActive(false);
    auto& logic = go->AddComponent<TrySkinLogic>();
    EXPECT_EQ(logic.GetSkin(), nullptr);
    go->SetActive(true);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(raised, (std::vector<std::string>{"pause", "unpause"}));
}

// Giving a tried skin back: a previous skin the store lacks is not put on.
TEST_F(TrySkinCatalogue, GivingBackSkipsASkinTheStoreLacks) {
    CreateSettingsManager();
    struct Case {
        const char* previous;
        const char* worn;
    } cases[] = {{"Player_1", "Player_1"}, {"Gone", "Player_2"}};
    for (const auto& c : cases) {
        Engine::Testing::LogCapture log;
        Saves::SelectedStoreItem().SetValue("Player_2");
        Saves::SelectedTrySkinItem().SetValue(c.previous);
        TrySkinLogic::RestorePreviousSkin();
        EXPECT_EQ(Saves::SelectedStoreItem().Value(), c.worn) << c.previous;
        EXPECT_EQ(Saves::SelectedTrySkinItem().Value(), "") << c.previous;
        EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), c.previous[0] == 'G' ? 1 : 0) << c.previous;
    }
}

}  // namespace
