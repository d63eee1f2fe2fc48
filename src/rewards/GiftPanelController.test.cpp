#include "rewards/GiftPanelController.h"

#include <gtest/gtest.h>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "engine/scene/GameObject.h"
#include "rewards/AddRewardedHammersButton.h"

using Modules::Saves::Saves;

namespace {

class RewardsTest : public Modules::Saves::SavesTestStore {};

TEST_F(RewardsTest, GiftBarStepsClampsAndCompletes) {
    auto& gift = Engine::GameObject::Create("Gift")->AddComponent<GiftPanelController>();
    gift._step = 30.0f;
    int notComplete = 0;
    auto sub = gift.OnGiftProgressNotComplete.Subscribe([&] { ++notComplete; });
    Saves::GiftProgress().SetValue(60.0f);
    gift.PlayAnimationGift();
    EXPECT_EQ(Saves::GiftProgress().Value(), 90.0f);
    EXPECT_EQ(notComplete, 1);
    gift.PlayAnimationGift();
    EXPECT_EQ(Saves::GiftProgress().Value(), 100.0f);
    EXPECT_EQ(notComplete, 1);
    EXPECT_EQ(Saves::GiftFirstComplete().Value(), 1);
    gift.GetGameObject().SetActive(false);
    Saves::GiftProgress().SetValue(10.0f);
    gift.PlayAnimationGift();  // only while its object is active
    EXPECT_EQ(Saves::GiftProgress().Value(), 10.0f);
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
