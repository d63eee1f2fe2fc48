#include "rewards/GiftPanelController.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/flow/FlowTestScene.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/saves/Saves.h"
#include "core/saves/StoreItemPrefs.h"
#include "core/settings/GameSettings.h"
#include "core/ui/PanelId.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/AddRewardedHammersButton.h"
#include "rewards/OpenTryNewSkin.h"

using Modules::Saves::Saves;

namespace {

class RewardsTest : public Jolvo::Testing::FlowTestScene {
protected:
    // The settings' two gift steps, as a game-scene start sets them.
    GameSettings& Steps(float first, float later) {
        GameSettings* settings = CreateSettingsManager().GameSettings();
        settings->SetGiftProgressDeltaFirst(first);
        settings->SetGiftProgressDelta(later);
        return *settings;
    }
    // A bar whose fill takes no time (it still ends a frame or two later).
    static GiftPanelController& Gift() {
        auto& gift = Engine::GameObject::Create("Gift")->AddComponent<GiftPanelController>();
        gift._delay = 0.0f;
        gift._duration = 0.0f;
        return gift;
    }
};

// Each won level: the scene start recomputes the bar, the win panel opens
// (enabling the bar picks this win's step) and adds the step.
TEST_F(RewardsTest, GiftBarOverWinsAndPeriods) {
    struct Case {
        std::string period;
        size_t firstFull;             // the win that fills the bar first
        std::vector<float> afterWin;  // the bar after wins 1, 2, ...
    } cases[] = {
        {"gift_period_d", 5, {20, 40, 60, 80, 100, 17, 34, 51, 68, 85, 100, 17}},
        {"gift_period_6", 6, {17, 34, 51, 68, 85, 100, 17}},
        {"gift_period_5", 5, {20, 40, 60, 80, 100, 20}},
        {"gift_period_4", 4, {25, 50, 75, 100, 25}},
        {"gift_period_3", 3, {34, 68, 100, 34}},
        {"unknown", 5, {20, 40, 60, 80, 100, 17}},
    };
    for (const auto& c : cases) {
        Saves::PeriodGift().SetValue(c.period);
        Saves::GiftFirstComplete().SetValue(0);
        const Engine::Vector4 period = Saves::GetPeriodGift();
        Steps(period.z, period.w);
        for (size_t won = 0; won < c.afterWin.size(); ++won) {
            Saves::GiftProgress().SetValue(JolvoManager::GameManager::GiftProgress(period, int(won)));
            auto& gift = Gift();
            gift.UpdateProgressGift();
            gift.PlayAnimationGift();
            StepFrames(3);
            EXPECT_FLOAT_EQ(Saves::GiftProgress().Value(), c.afterWin[won]) << c.period << " win " << won + 1;
            EXPECT_EQ(Saves::GiftFirstComplete().Value(), won + 1 >= c.firstFull ? 1 : 0)
                << c.period << " win " << won + 1;
            Engine::Object::DestroyImmediate(&gift.GetGameObject());
        }
    }
}

// Three places predict whether this level's win completes the bar, each by
// its own rule: the gate-win routing (step by "more than 5 wins"), the
// try-skin offer (step by the gift period's first-period wins) and the bar
// itself (step by whether it ever completed).
TEST_F(RewardsTest, TheThreeGiftCompletionRulesSideBySide) {
    struct Case {
        int levelComplete;
        int firstComplete;
        float progress;
        bool routing, offer, bar;
    } cases[] = {
        {4, 0, 80, true, true, true},  {4, 0, 79, false, false, false},
        {10, 1, 83, true, true, true}, {10, 0, 81, false, false, true},  // the bar still steps by 20
        {4, 1, 82, true, true, false},  // the bar steps by 17 once it completed
    };
    GameSettings& settings = Steps(20, 17);
    const Engine::Vector4 period = Saves::GetPeriodGift();
    for (const auto& c : cases) {
        Saves::GiftFirstComplete().SetValue(c.firstComplete);
        Saves::GiftProgress().SetValue(c.progress);
        const bool routing = GameEvents::WinPanelFor(c.levelComplete, c.progress, settings, true, false) ==
                             int(Modules::UI::PanelId::WinPanel);
        // An offer level in every other respect: no offer means the bar completes.
        const bool offer = !OpenTryNewSkin::IsTrySkin(c.levelComplete, c.progress, 99, period, settings);
        auto& gift = Gift();
        EXPECT_EQ(routing, c.routing) << c.levelComplete << "/" << c.progress;
        EXPECT_EQ(offer, c.offer) << c.levelComplete << "/" << c.progress;
        EXPECT_EQ(gift.CheckGiftopen(), c.bar) << c.levelComplete << "/" << c.progress;
        Engine::Object::DestroyImmediate(&gift.GetGameObject());
    }
}

TEST_F(RewardsTest, GiftBarShowsTheSavedProgressTruncated) {
    struct Case {
        float progress;
        float fill;
        std::string label;
    } cases[] = {{40, 0.4f, "40%"}, {0, 0, "0%"}, {85.9f, 0.859f, "85%"}, {100, 1, "100%"}};
    auto& gift = Gift();
    auto& fill = gift.GetGameObject().AddComponent<Engine::Image>();
    auto& label = Engine::GameObject::Create("Label")->AddComponent<Engine::Text>();
    gift._giftFill = &fill;
    gift._textGift = &label;
    for (const auto& c : cases) {
        Saves::GiftProgress().SetValue(c.progress);
        gift.UpdateProgressGift();
        EXPECT_FLOAT_EQ(fill.FillAmount(), c.fill) << c.progress;
        EXPECT_EQ(label.GetText(), c.label) << c.progress;
    }
}

TEST_F(RewardsTest, AFullBarIsNotPlayedAgain) {
    Steps(20, 17);
    Saves::GiftProgress().SetValue(100);
    auto& gift = Gift();
    int notComplete = 0;
    auto sub = gift.OnGiftProgressNotComplete.Subscribe([&] { ++notComplete; });
    gift.UpdateProgressGift();
    EXPECT_TRUE(gift.CheckGiftopen());
    gift.PlayAnimationGift();
    EXPECT_FLOAT_EQ(Saves::GiftProgress().Value(), 100);
    EXPECT_EQ(Saves::GiftFirstComplete().Value(), 0);  // no fill ran to its end
    EXPECT_EQ(notComplete, 0);
}

TEST_F(RewardsTest, GiftBarStepsClampsAndCompletes) {
    Steps(30, 17);
    auto& gift = Gift();
    int notComplete = 0;
    auto sub = gift.OnGiftProgressNotComplete.Subscribe([&] { ++notComplete; });
    Saves::GiftProgress().SetValue(60.0f);
    gift.UpdateProgressGift();
    gift.PlayAnimationGift();
    StepFrames(3);
    EXPECT_EQ(Saves::GiftProgress().Value(), 90.0f);
    EXPECT_EQ(notComplete, 1);
    gift.UpdateProgressGift();
    gift.PlayAnimationGift();
    StepFrames(3);
    EXPECT_EQ(Saves::GiftProgress().Value(), 100.0f);
    EXPECT_EQ(notComplete, 1);
    EXPECT_EQ(Saves::GiftFirstComplete().Value(), 1);
    gift.GetGameObject().SetActive(false);
    Saves::GiftProgress().SetValue(10.0f);
    gift.PlayAnimationGift();  // only while its object is active
    EXPECT_EQ(Saves::GiftProgress().Value(), 10.0f);
}

// The gift skin: kept while it stays locked, redrawn once it was bought, the
// declined gift last, and no skin left hides the bar.
TEST_F(RewardsTest, TheGiftSkinChoice) {
    WriteAsset("Settings/StorePageSettings",
               R"({"_storePages": [{"_items": [{"_id": "Player_1", "_isLocked": false},
                                               {"_id": "Player_2"}, {"_id": "Player_3"}]},
                                   {"_items": [{"_id": "Player_4"}, {"_id": "Player_5", "_canBeSell": false}]}]})");
    Steps(20, 17);
    auto choose = [] {
        auto& gift = Gift();
        int full = 0;
        auto sub = gift.OnInitFullItem.Subscribe([&] { ++full; });
        gift.UpdateProgressGift();
        const std::string id = gift.Skin() ? gift.Skin()->Id() : "";
        const bool shown = gift.GetGameObject().ActiveSelf();
        Engine::Object::DestroyImmediate(&gift.GetGameObject());
        return std::tuple{id, shown, full};
    };
    auto unlock = [](const char* id) { Modules::Saves::StoreItemPrefs(id, true).SetIsLocked(false); };

    Saves::GiftSkinId().SetValue("Player_3");
    EXPECT_EQ(std::get<0>(choose()), "Player_3");  // still locked: kept
    unlock("Player_3");                            // bought in the store meanwhile
    const auto [drawn, shown, full] = choose();
    EXPECT_TRUE(drawn == "Player_2" || drawn == "Player_4") << drawn;
    EXPECT_EQ(Saves::GiftSkinId().Value(), drawn);
    EXPECT_TRUE(shown);
    EXPECT_EQ(full, 0);

    Saves::GiftLastId().SetValue("Player_2");  // declined before: chosen only when alone
    for (int i = 0; i < 20; ++i) {
        Saves::GiftSkinId().SetValue("");
        EXPECT_EQ(std::get<0>(choose()), "Player_4");
    }
    unlock("Player_4");
    Saves::GiftSkinId().SetValue("");
    EXPECT_EQ(std::get<0>(choose()), "Player_2");

    unlock("Player_2");  // only a skin that is never given away is left
    Saves::GiftSkinId().SetValue("");
    const auto [any, visible, fullItem] = choose();
    EXPECT_FALSE(any.empty());  // some catalogue skin for the characters
    EXPECT_FALSE(visible);
    EXPECT_EQ(fullItem, 1);
    EXPECT_EQ(Saves::GiftSkinId().Value(), "");
}

TEST_F(RewardsTest, HammersButtonGrantsOnceInItsMode) {
    Saves::ForceRewardedAds().SetValue(1);
    int hard = Saves::HardCurrency().Value(), soft = Saves::SoftCurrency().Value();
    auto& hammers = Engine::GameObject::Create("Hammers")->AddComponent<AddRewardedHammersButton>();
    hammers.Init(false);
    hammers.SetRewardedHammers(5);
    hammers.SetRewardedHammersForButton(10);
    EXPECT_EQ(hammers.Placement(), "boss_get_hammers");
    hammers.OnClick();
    hammers.OnClick();
    EXPECT_EQ(Saves::HardCurrency().Value(), hard + 5);
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft);
    auto& coins = Engine::GameObject::Create("Coins")->AddComponent<AddRewardedHammersButton>();
    coins.Init(true);
    coins.SetRewardedHammers(250);
    EXPECT_EQ(coins.Placement(), "boss_get_coins");
    coins.OnClick();
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft + 250);
}

}  // namespace
