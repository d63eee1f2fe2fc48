// The prize screen as the game scene builds it: the hub opens it on prize
// levels, it deals three chests (coins or hammers, and a locked skin as the
// best one), the first opens for free and the others for a video each, and
// its exits lead on to the win panel or the boss gate.
#include "scenes/PrizePanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/saves/StoreItemPrefs.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "rewards/NoThanksPrizeButton.h"
#include "rewards/PrizeItemCoins.h"
#include "rewards/PrizeItemHammers.h"
#include "rewards/PrizeItemSkin.h"
#include "rewards/ScreenPrizeManager.h"
#include "scenes/Panels.h"
#include "services/AdGateTestFixture.h"

using Modules::Saves::Saves;
using Modules::UI::PanelId;

namespace {

const std::string SCREEN = "Canvas/Prize";

class PrizePanelTest : public Jolvo::Testing::AdGateTest {
protected:
    void SetUp() override {
        AdGateTest::SetUp();
        // A default skin, an expensive locked skin and one not to be given away.
        WriteAsset("Settings/StorePageSettings", R"({"_storePages": [{"_pageType": "Skins", "_items": [
            {"_id": "Skin_Default", "_price": 0, "_isLocked": false},
            {"_id": "Skin_Gold", "_price": 700},
            {"_id": "Skin_Shop", "_price": 50, "_canBeSell": false}]}]})");
        WriteAsset("Scenes/PrizePanel", R"({"_chanceToOpenDiamond": 100, "_delayNoThanks": 1.0})");
        Start();
        Jolvo::Scenes::RegisterPanelTemplates();
        Jolvo::Scenes::BuildPanelStack(*Engine::SceneManager::GetActiveScene());
        Engine::GameObject::Create("GameEvents")->AddComponent<GameEvents>();
        StepFrame();
        ui = Modules::UI::UI::Instance();
        ASSERT_NE(ui, nullptr);
    }
    static void WriteAsset(const std::string& address, const std::string& json) {
        auto file =
            std::filesystem::path(Engine::Application::ContentPath()) / "assets" / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    static bool Shown(const std::string& path) {
        auto* go = Engine::GameObject::Find(path);
        return go && go->ActiveInHierarchy();
    }
    static Trosmel::ScreenPrizeManager& Screen() {
        auto* go = Engine::GameObject::Find(SCREEN);
        EXPECT_NE(go, nullptr);
        return *go->GetComponent<Trosmel::ScreenPrizeManager>();
    }
    // The screen opened on its own, with a seed.
    Trosmel::ScreenPrizeManager& OpenScreen(uint32_t seed) {
        Engine::Random::Shared().InitState(seed);
        ui->Open(int(PanelId::Prize));
        StepSeconds(1.0f);  // the chests' entrances
        return Screen();
    }
    static void Tap(Trosmel::BasePrizeItem& chest) {
        chest.GetGameObject()
            .GetTransform()
            .Find("Chest")
            ->GetGameObject()
            .GetComponent<Engine::Button>()
            ->Press();
    }
    Modules::UI::UI* ui = nullptr;
};

TEST_F(PrizePanelTest, APrizeLevelsWinOpensTheScreen) {
    struct Case {
        int levelComplete;
        bool prize;
    };
    for (const Case c : {Case{7, false}, Case{8, true}, Case{14, true}, Case{15, false}}) {
        SCOPED_TRACE(c.levelComplete);
        ui->Open(int(PanelId::StartPanel));
        StepFrame();
        Saves::LevelComplete().SetValue(c.levelComplete);
        GameEvents::OnGameWin.Invoke(30);
        StepFrames(2);
        EXPECT_EQ(Shown(SCREEN), c.prize);
        EXPECT_EQ(Shown("Canvas/WinPanel"), !c.prize);
    }
}

// With a seed: two coin chests and the skin chest; the skin (above 500) can
// only be won as the third opening, a video that does not pay opens nothing,
// and the placements follow the openings.
TEST_F(PrizePanelTest, TheChestsOpenFreeThenForAVideoEach) {
    Saves::LevelComplete().SetValue(8);
    auto& screen = OpenScreen(7);
    const auto& chests = screen.ChestItems();
    ASSERT_EQ(chests.size(), 3u);
    auto* skin = dynamic_cast<Trosmel::PrizeItemSkin*>(chests[2].Get());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Id(), "Skin_Gold");
    for (int i : {0, 1}) {
        auto* coins = dynamic_cast<Trosmel::PrizeItemCoins*>(chests[i].Get());
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->Cost() % 10, 0);
        EXPECT_GE(coins->Cost(), 150);
        EXPECT_LT(coins->Cost(), 450);
        EXPECT_TRUE(Shown(SCREEN + "/Content/Slot" + std::to_string(i) + "/Coins/Chest"));
    }
    EXPECT_FALSE(Shown(SCREEN + "/NoThanks"));
    EXPECT_FALSE(Shown(SCREEN + "/Next"));
    EXPECT_EQ(screen.GetAdPlacement(), "prize_box2");

    // The first tap, on the skin chest, is free and opens a coin chest in its place.
    const int coins = Saves::SoftCurrency().Value();
    const auto skinPlace = skin->GetTransform().Position();
    Tap(*skin);
    EXPECT_TRUE(skin->IsLocked());
    EXPECT_FALSE(chests[0]->IsLocked());
    EXPECT_EQ(chests[0]->GetTransform().Position(), skinPlace);  // the chests swapped places
    EXPECT_EQ(Saves::SoftCurrency().Value(), coins + chests[0]->Cost());
    EXPECT_EQ(screen.GetIteration(), 1);
    EXPECT_FALSE(Shown(SCREEN + "/NoThanks"));
    StepSeconds(1.1f);
    EXPECT_TRUE(Shown(SCREEN + "/NoThanks"));

    // The second opening needs a video: an unpaid one opens nothing.
    LoadRewarded();
    Tap(*skin);
    WatchRewarded(false);
    EXPECT_EQ(screen.GetIteration(), 1);
    StepSeconds(1.1f);  // the button's click block
    LoadRewarded();
    Tap(*skin);
    WatchRewarded(true);
    EXPECT_EQ(screen.GetIteration(), 2);
    EXPECT_TRUE(skin->IsLocked());
    EXPECT_FALSE(chests[1]->IsLocked());
    EXPECT_EQ(screen.GetAdPlacement(), "prize_box3");

    // The third opening wins the skin and puts it on; Next replaces No, thanks.
    StepSeconds(1.1f);
    LoadRewarded();
    Tap(*skin);
    WatchRewarded(true);
    EXPECT_EQ(screen.GetIteration(), 3);
    EXPECT_FALSE(skin->IsLocked());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Skin_GoldLocked", 1), 0);
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Skin_Gold");
    EXPECT_FALSE(Shown(SCREEN + "/NoThanks"));
    EXPECT_TRUE(Shown(SCREEN + "/Next"));

    // Leaving goes on to the win panel after the screen's way out.
    Engine::GameObject::Find(SCREEN + "/Next")->GetComponent<Engine::Button>()->Press();
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown("Canvas/WinPanel"));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("Canvas/WinPanel"));
}

// The plain chests: coins before the gym opens, whatever the roll; after it
// the roll decides. Without a skin to give away the best chest holds hammers,
// and a best-reward hammer chest does not open before the third opening.
TEST_F(PrizePanelTest, PlainChestsAndTheBestChestWithoutASkin) {
    WriteAsset("Scenes/PrizePanel", R"({"_chanceToOpenDiamond": 1})");
    Modules::Saves::StoreItemPrefs("Skin_Gold", true).SetIsLocked(false);  // nothing left to give away
    struct Case {
        int levelComplete;
        const char* plain;  // the plain chests' kind
    };
    for (const Case c : {Case{3, "Coins"}, Case{20, "Hammers"}}) {
        SCOPED_TRACE(c.levelComplete);
        ui->Open(int(PanelId::StartPanel));
        StepFrame();
        Saves::LevelComplete().SetValue(c.levelComplete);
        auto& screen = OpenScreen(11);
        EXPECT_FALSE(screen.HasSkin());
        const auto& chests = screen.ChestItems();
        ASSERT_EQ(chests.size(), 3u);
        EXPECT_TRUE(Shown(SCREEN + "/Content/Slot0/" + c.plain));
        EXPECT_TRUE(Shown(SCREEN + "/Content/Slot1/" + c.plain));
        auto* best = dynamic_cast<Trosmel::PrizeItemHammers*>(chests[2].Get());
        ASSERT_NE(best, nullptr);
        EXPECT_GE(best->Cost(), 150);
        EXPECT_LT(best->Cost(), 450);
        const int hammers = Saves::HardCurrency().Value();
        Tap(*best);
        EXPECT_TRUE(best->IsLocked());
        EXPECT_FALSE(chests[0]->IsLocked());
        EXPECT_EQ(Saves::HardCurrency().Value(), hammers + (c.plain[0] == 'H' ? chests[0]->Cost() : 0));
    }
}

TEST(PrizeExit, TheGiftWinsOverTheBossGate) {
    struct Case {
        int level;
        float gift, step;
        int period;
        PanelId next;
    };
    const Case cases[] = {
        {10, 0.0f, 10.0f, 5, PanelId::WinGate},    // a boss level
        {15, 0.0f, 10.0f, 5, PanelId::WinGate},    // every period after
        {5, 0.0f, 10.0f, 5, PanelId::WinGate},     // the period itself
        {12, 0.0f, 10.0f, 5, PanelId::WinPanel},   // not a boss level
        {3, 0.0f, 10.0f, 5, PanelId::WinPanel},    // before the first boss
        {10, 90.0f, 10.0f, 5, PanelId::WinPanel},  // the gift completes
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoThanksPrizeButton::NextPanel(c.level, c.gift, c.step, c.period), int(c.next)) << c.level;
}

}  // namespace
