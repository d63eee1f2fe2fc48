// The pre-level upgrades and the finish-upgrade offer: the buttons' prices,
// coin and video upgrades, the states the pumping manager gives them, the wall
// preview, when the finish offers its upgrade, and the finish's floors and
// walls following the levels the buttons buy.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/flow/FlowTestScene.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "duels/AdsButton.h"
#include "duels/BarriersAddedFinish.h"
#include "duels/FinishAltertativeLogic.h"
#include "duels/FinishFactory.h"
#include "duels/FinishFlorGenerator.h"
#include "duels/FinishUpgradesPanel.h"
#include "duels/PumpingManager.h"
#include "duels/UpgradeFinishWell.h"
#include "duels/UpgradeStartUnits.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"

namespace {

using Engine::GameObject;
using Jolvek::IButtonUpgrade;
using Jolvek::PumpingManager;
using Modules::Saves::Saves;

// Single letters keep the state tables short: {D, A} means the push-force button is disabled and
// the wall button is offered for a video.
constexpr int N = IButtonUpgrade::STATE_NORMAL;
constexpr int A = IButtonUpgrade::STATE_ADS;
constexpr int D = IButtonUpgrade::STATE_DISABLE;

// A test that needs the buttons sets its saves first and then calls MakeRow, because the states
// are checked right after the row is built.
class UpgradesTest : public Jolvo::Testing::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        // Push force 60 + 50 x (L - 1), walls 80 + 40 x (L - 1).
        WriteAsset("Settings/GameSettings", R"({"_startCostUpgrade": 60, "_coeffUpgradeCost": 50,
                                                "_startSecondCostUpgrade": 80, "_coeffSecondUpgradeCost": 40})");
        // The asset has to be written before this call, so that the manager loads these prices.
        CreateSettingsManager();
    }
    // Both pointers are dereferenced unchecked, so this works only once SetUp has created the
    // manager. The buttons read the same object, and a price changed through it counts at their
    // next GetCost.
    GameSettings& Settings() { return *JolvoManager::GameSettingsManager::Instance()->GameSettings(); }

    // One upgrade button with a price label, a level label and the three looks;
    // the video look carries its AdsButton.
    template <class B>
    B& AddButton(GameObject& parent, const char* name) {
        // The object's name matters: a refused price is logged under it, and a test looks for
        // "Push" in that line.
        auto* go = GameObject::CreateChild(name, parent.GetTransform());
        go->AddComponent<Engine::Button>();
        auto& button = go->AddComponent<B>();
        button._cost = {&GameObject::CreateChild("Cost", go->GetTransform())->AddComponent<Engine::Text>()};
        button._numLevel = {
            &GameObject::CreateChild("Level", go->GetTransform())->AddComponent<Engine::Text>()};
        button._stateNormal = {GameObject::CreateChild("Normal", go->GetTransform())};
        button._stateDisable = {GameObject::CreateChild("Disable", go->GetTransform())};
        // The video look has a Button of its own, so a press on it goes through AdsButton, apart
        // from the coin purchase bound to the outer button.
        auto* ads = GameObject::CreateChild("Ads", go->GetTransform());
        ads->AddComponent<Engine::Button>();
        ads->AddComponent<Jolvek::AdsButton>();
        button._stateAds = {ads};
        return button;
    }
    // The start panel's row: the manager over the push-force and the wall button.
    void MakeRow() {
        auto* row = GameObject::Create("Pumping");
        // The row stays inactive while it is put together, so that its components start with their
        // labels and looks in place; activating it and stepping one frame then brings them up.
        row->SetActive(false);
        auto& manager = row->AddComponent<PumpingManager>();
        push = &AddButton<Jolvek::UpgradeStartUnits>(*row, "Push");
        walls = &AddButton<UpgradeFinishWell>(*row, "Walls");
        walls->_textsXUpgrade = {
            &GameObject::CreateChild("X", row->GetTransform())->AddComponent<Engine::Text>()};
        row->SetActive(true);
        StepFrame();
        // States are given by position, push force first and walls second, so the order is checked
        // as well as the count. A failed ASSERT leaves only MakeRow, not the calling test.
        ASSERT_EQ(manager._buttons.size(), 2u);
        EXPECT_EQ(manager._buttons[0].Get(), push);
    }
    static std::string Text(const std::vector<Engine::Ref<Engine::Text>>& labels) {
        return labels.at(0)->GetText();
    }
    // The look must have been active for a frame before this, since its AdsButton binds the click
    // on its first frame.
    static void PressAds(Jolvek::UpgradeButtonBase& button) {
        button._stateAds.at(0)->GetComponent<Engine::Button>()->Press();
    }
    static std::string Placement(Jolvek::UpgradeButtonBase& button) {
        return button._stateAds.at(0)->GetComponent<Jolvek::AdsButton>()->Placement();
    }

    // The scene owns both buttons; the pointers are valid from MakeRow until the row is destroyed.
    Jolvek::UpgradeStartUnits* push = nullptr;
    UpgradeFinishWell* walls = nullptr;
};

// Needs no scene: States takes the prices, the coins, the switch and the record of video upgrades,
// and returns one state per price. A price of at least 1 that the coins reach gives N; the other
// buttons get A or D by the switch and the record.
TEST(PumpingStates, CoinsPricesAndTheVideoSwitchGiveTheStates) {
    struct Case {
        const char* name;
        std::vector<int> costs;
        int coins;
        const char* bothAdUpgrades;
        int did;
        std::vector<int> states;
    };
    // Under default_off a single short button is offered: with 10 coins and prices 60 and 80 it is
    // the 80, and at 60 and 60 the later one. The record is 0 for none, 1 for the push force, 2
    // for the walls and 3 for both. Watch once ends the offers at 1 or 2 alike, while watch both
    // ends them only for the button already upgraded.
    const std::vector<Case> cases = {
        {"both covered", {60, 80}, 80, "default_off", 0, {N, N}},
        {"coins equal to the price: normal", {60, 80}, 60, "default_off", 0, {N, A}},
        {"both short: the dearer is offered", {60, 80}, 10, "default_off", 0, {D, A}},
        {"both short, the push force dearer", {90, 80}, 10, "default_off", 0, {A, D}},
        {"both short, equal prices: the walls", {60, 60}, 10, "default_off", 0, {D, A}},
        {"after a video upgrade: no offer", {60, 80}, 10, "default_off", 1, {D, D}},
        {"an unknown switch means default_off", {60, 80}, 10, "both_on", 0, {D, A}},
        {"watch once: every short button", {60, 80}, 10, "offer_both_watch_once", 0, {A, A}},
        {"watch once, after one video", {60, 80}, 10, "offer_both_watch_once", 2, {D, D}},
        {"watch both: none taken", {60, 80}, 10, "offer_both_watch_both", 0, {A, A}},
        {"watch both after the push force", {60, 80}, 10, "offer_both_watch_both", 1, {D, A}},
        {"watch both after the walls", {60, 80}, 10, "offer_both_watch_both", 2, {A, D}},
        {"watch both after both", {60, 80}, 10, "offer_both_watch_both", 3, {D, D}},
        {"watch both, the walls covered", {60, 80}, 80, "offer_both_watch_both", 0, {N, N}},
        {"a price of 0 is never covered", {0, 80}, 100, "default_off", 0, {A, N}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PumpingManager::States(c.costs, c.coins, c.bothAdUpgrades, c.did), c.states) << c.name;
}

// A purchase must change the balance, the level and the most recent upgrade together, and a
// refusal must leave all three as they were.
TEST_F(UpgradesTest, ACoinUpgradeIsTakenOnlyWhenTheCoinsCoverARealPrice) {
    struct Case {
        const char* name;
        int coins, level;
        int startCost, step;  // the push-force prices (the walls cost 80 at level 1)
        int state;            // the push-force button's state before
        bool bought;
    };
    // At level INT_MAX / 2 the price is clamped to INT_MAX, one more than the INT_MAX - 1 coins,
    // so it is refused. The walls at 80 are covered there, which leaves the push force as the only
    // short button and gives it A. With 59 coins both are short, and the dearer walls take the
    // offer instead.
    const std::vector<Case> cases = {
        {"coins equal to the price", 60, 1, 60, 50, N, true},
        {"one coin short: the dearer walls are offered", 59, 1, 60, 50, D, false},
        {"a later level's price", 500, 3, 60, 50, N, true},
        {"a damaged, negative balance", -5, 1, 60, 50, D, false},
        {"a price beyond int is never covered", INT_MAX - 1, INT_MAX / 2, 60, 50, A, false},
        {"a price of 0 in content", 1000, 1, 0, 0, A, false},
    };
    for (const Case& c : cases) {
        Settings().SetStartCostUpgrade(c.startCost);
        Settings().SetCoeffUpgradeCost(c.step);
        Saves::SoftCurrency().SetValue(c.coins);
        Saves::LevelUpgradePushForce().SetValue(c.level);
        Saves::LevelComplete().SetValue(7);
        // The marker -99 cannot be mistaken for the 7 won levels that a purchase writes here.
        Saves::UpgradeMostRecent().SetValue(-99);
        MakeRow();
        // Capturing starts after the row is built, so the counts cover only what reading the price
        // and upgrading log.
        Engine::Testing::LogCapture log;
        // Read before the upgrade, because afterwards GetCost gives the price of the next level.
        const int price = push->GetCost();
        EXPECT_EQ(push->State(), c.state) << c.name;
        EXPECT_EQ(push->DoUpgrade(), c.bought) << c.name;
        EXPECT_EQ(Saves::SoftCurrency().Value(), c.bought ? c.coins - price : c.coins) << c.name;
        EXPECT_EQ(Saves::LevelUpgradePushForce().Value(), c.bought ? c.level + 1 : c.level) << c.name;
        EXPECT_EQ(Saves::UpgradeMostRecent().Value(), c.bought ? 7 : -99) << c.name;
        // Only the price of 0 is an error worth a line; being short of coins is refused silently,
        // which the other branch checks.
        if (c.startCost == 0) {
            push->DoUpgrade();  // reported once per button
            ASSERT_EQ(log.CountAtLeast(Engine::LogLevel::Error), 1) << c.name;
            EXPECT_NE(log.Lines()[0].text.find("Push: the price of the level after 1 is 0"),
                      std::string::npos);
        } else {
            EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), 0) << c.name;
        }
        // Destroying the parent removes the manager and both buttons together, so the next case
        // starts with a single row.
        Engine::Object::Destroy(&push->GetGameObject().GetTransform().Parent()->GetGameObject());
        StepFrame();
    }
}

TEST_F(UpgradesTest, TheButtonsShowPricesAndLevelsAndAVideoUpgradeIsFreeOncePerLevel) {
    // 70 coins cover the push force at 60 but not the walls at 80, so the row starts as N and A.
    Saves::SoftCurrency().SetValue(70);
    Saves::LevelComplete().SetValue(3);
    MakeRow();
    EXPECT_EQ(Text(push->_cost), "60");
    EXPECT_EQ(Text(push->_numLevel), "Level 1");
    EXPECT_EQ(Text(walls->_cost), "80");
    // Wall level 1 stands at k = 5 - 1 = 4, and 0.2 x 4 + 1 = 1.8.
    EXPECT_EQ(Text(walls->_textsXUpgrade), "x1.8");
    EXPECT_EQ(push->State(), N);
    EXPECT_EQ(walls->State(), A);
    EXPECT_TRUE(push->_stateNormal[0]->ActiveSelf());
    EXPECT_FALSE(walls->_stateNormal[0]->ActiveSelf());
    EXPECT_TRUE(walls->_stateAds[0]->ActiveSelf());

    // A click on the normal button buys with coins: the texts and states
    // follow, and the now dearer push force is the one offered for a video.
    push->_button->Press();
    StepFrame();  // the video look, shown now, binds its click on its first frame
    // 70 - 60 leaves 10, and the level 2 price is 60 + 50 = 110. Both buttons are now short, and
    // 110 against 80 moves the offer from the walls to the push force.
    EXPECT_EQ(Saves::SoftCurrency().Value(), 10);
    EXPECT_EQ(Text(push->_cost), "110");
    EXPECT_EQ(Text(push->_numLevel), "Level 2");
    EXPECT_EQ((std::vector<int>{push->State(), walls->State()}), (std::vector<int>{A, D}));
    EXPECT_FALSE(push->_button->Interactable());

    // Without a video (no ad gate) the offer gives nothing; the developer switch grants at once.
    PressAds(*push);
    EXPECT_EQ(Saves::LevelUpgradePushForce().Value(), 2);
    Saves::ForceRewardedAds().SetValue(1);
    PressAds(*push);
    EXPECT_EQ(Saves::LevelUpgradePushForce().Value(), 3);
    EXPECT_EQ(Saves::SoftCurrency().Value(), 10);  // no price taken
    // 1 is the push force's own video code, and the most recent upgrade below holds the 3 levels
    // won so far.
    EXPECT_EQ(Saves::DidUpgradeThisLevel().Value(), 1);
    EXPECT_EQ(Saves::UpgradeMostRecent().Value(), 3);
    EXPECT_EQ(Text(push->_cost), "160");
    EXPECT_EQ((std::vector<int>{push->State(), walls->State()}), (std::vector<int>{D, D}));  // one per level

    // A won level clears the record of video upgrades; a second video upgrade in a level counts as both.
    Saves::LevelComplete().Add(1);
    EXPECT_EQ(Saves::DidUpgradeThisLevel().Value(), 0);
    Saves::SoftCurrency().Add(1);
    // 11 coins cover neither 160 nor 80, so with the record cleared the dearer push force is
    // offered again.
    EXPECT_EQ((std::vector<int>{push->State(), walls->State()}), (std::vector<int>{A, D}));
    // Stands for an earlier push-force video; the wall upgrade then has to turn the record into 3
    // instead of storing its own 2.
    Saves::DidUpgradeThisLevel().SetValue(1);
    walls->DoUpgradeAds();
    EXPECT_EQ(Saves::DidUpgradeThisLevel().Value(), 3);
    // Wall level 2 gives k = 5 + 3 - 1 = 7, and 0.2 x 7 + 1 = 2.4.
    EXPECT_EQ(Text(walls->_textsXUpgrade), "x2.4");
    // The placement is built around each button's SkillName, so renaming a skill changes its
    // placement too.
    EXPECT_EQ(Placement(*walls), "skill_distance_upgrade");
    EXPECT_EQ(Placement(*push), "skill_damage_upgrade");
}

TEST(WallPreview, TheFirstWallsMultiplierOrMax) {
    GameSettings settings;  // s 0.2, u 26, unlock 5, every 3rd floor, max 350
    // Up to level 25 each level adds 0.2 x 3 = 0.6. From 26 on the extra part adds 0.2 more: k =
    // 79 gives 15.8 + 1 + 0.2 = 17.0. Level 116 has k = 349 and still shows a number; 117 has k =
    // 352, past 350, and shows the maximum.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "x1.8"}, {2, "x2.4"}, {25, "x16.2"}, {26, "x17.0"}, {27, "x17.8"}, {116, "x89.0"}, {117, "MAX"},
    };
    for (const auto& [walls, text] : cases)
        EXPECT_EQ(UpgradeFinishWell::Preview(settings, walls, "x{0}", "MAX"), text) << walls;
}

TEST_F(UpgradesTest, TheFinishOffersItsUpgradeByLevelsWonBossLevelsAndRecentUpgrades) {
    struct Case {
        const char* name;
        const char* config;  // boost_<first>_<count>
        const char* bossPeriod;
        int levelComplete, shownLast, mostRecent, madeOnFinish;
        bool offered;
    };
    // The -99 entries put an event far in the past, so that it holds nothing back. The first two
    // rows differ only in the switch. With the last offer at 10, level 11 is too soon; level 12 is
    // refused under period_3, which divides it, but passes under period_5. After an upgrade at 9
    // with count 3, level 12 still waits and 13 is offered.
    const std::vector<Case> cases = {
        {"switched off", "boost_off", "period_3", 13, 10, -99, 0, false},
        {"two levels after the last offer", "boost_4_3", "period_3", 13, 10, -99, 0, true},
        {"one level after", "boost_4_3", "period_3", 11, 10, -99, 0, false},
        {"a boss level never", "boost_4_3", "period_3", 12, 10, -99, 0, false},
        {"12 is no boss level every 5", "boost_4_3", "period_5", 12, 10, -99, 0, true},
        {"a recent upgrade waits the count", "boost_4_3", "period_5", 12, 10, 9, 0, false},
        {"a recent upgrade, count reached", "boost_4_3", "period_5", 13, 10, 9, 0, true},
        {"before the first level", "boost_4_3", "period_3", 2, -99, -99, 0, false},
        {"from the first level on", "boost_4_3", "period_3", 4, -99, -99, 0, true},
        {"later offers need videos", "boost_4_3", "period_3", 13, 10, -99, 1, false},
    };
    // Each case writes all six saves it depends on, so none carries over from the case before.
    for (const Case& c : cases) {
        Saves::ValueFinishUpgradeConfig().SetValue(c.config);
        Saves::PeriodShowBoss().SetValue(c.bossPeriod);
        Saves::LevelComplete().SetValue(c.levelComplete);
        Saves::UpgradeShownOnFinishLast().SetValue(c.shownLast);
        Saves::UpgradeMostRecent().SetValue(c.mostRecent);
        Saves::UpgradesMadeOnFinish().SetValue(c.madeOnFinish);
        EXPECT_EQ(FinishUpgradesPanel::CanShowUpgradeOnFinish(), c.offered) << c.name;
    }
}

// The finish's floors and walls follow the levels the buttons buy (the
// finish's own tables give where they stand), and the wall button's preview is
// the multiplier of the floor the first wall stands on.
TEST_F(UpgradesTest, TheFinishsFloorsAndWallsFollowTheBoughtLevels) {
    // A minimal floor: a trigger box, and a FinishFactory whose label the test reads back as the
    // floor's multiplier.
    Engine::Templates::Register("Test/Floor", [](Engine::Scene& s) {
        auto* root = GameObject::Create("Floor", &s);
        root->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        root->AddComponent<FinishFactory>().SetMultiplierText(
            &GameObject::CreateChild("Label", root->GetTransform())->AddComponent<Engine::TextMesh>());
        return root;
    });
    Engine::Templates::Register("Test/Wall", [](Engine::Scene& s) { return GameObject::Create("Wall", &s); });
    auto& floors = GameObject::Create("Floors")->AddComponent<FinishFlorGenerator>();
    floors._pfFloor = {Engine::AssetReference("Test/Floor")};
    auto& layer = GameObject::Create("Walls")->AddComponent<BarriersAddedFinish>();
    // Real and fake walls share one empty template, since only the position of the first wall is
    // checked.
    layer._pfBarrier = layer._pfBarrierFake = Engine::AssetReference("Test/Wall");
    // Enough for the one coin purchase below, the walls' 80 at level 1.
    Saves::SoftCurrency().SetValue(1000);
    MakeRow();

    const float floorLength = 4.5f;
    // Level 3 has no pass of its own: the video raises 2 to 3 and the added 1 makes it 4 before
    // the finish is checked.
    for (int level : {1, 2, 4}) {
        if (level == 2) walls->DoUpgrade();     // coins
        if (level == 4) walls->DoUpgradeAds();  // a video, then the finish's +2 by hand
        if (level == 4) Saves::LevelUpgradeWalls().Add(1);
        // Gives the finish a frame to follow the new level before its walls and floors are read.
        StepFrame();
        ASSERT_EQ(Saves::LevelUpgradeWalls().Value(), level);
        // The expected floor comes from the finish's own table, so this test checks that wall,
        // label and preview agree with it, not the table's numbers.
        const std::vector<int> expected = BarriersAddedFinish::WallFloors(Settings(), 1, level);
        ASSERT_FALSE(layer.WellLists().empty());
        EXPECT_NEAR(layer.WellLists()[0]->GetTransform().Position().z, float(expected[0]) * floorLength,
                    1e-3f);
        const std::string label = floors.FloorExisting()[size_t(expected[0])]->MultiplierText()->GetText();
        // The preview starts with a small x and the floor label with a capital one, so the first
        // character is swapped: "x1.8" is compared as "X1.8" at level 1.
        EXPECT_EQ("X" + Text(walls->_textsXUpgrade).substr(1), label) << level;
    }
}

}  // namespace
