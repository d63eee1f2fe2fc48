// The rewarded buttons of the result panels as the game scene builds them,
// with the kit's scripted mediation behind the ad gate: a button waits
// (not pressable) while no video is ready, pays once after a watched video,
// then hands over to the continue control.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/flow/GameEvents.h"
#include "core/flow/WinGameLogic.h"
#include "core/flow/WinGateLogic.h"
#include "core/saves/Saves.h"
#include "core/ui/DataProvider.h"
#include "core/ui/Panel.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "duels/BonusGateWin.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "scenes/Panels.h"
#include "services/AdGateTestFixture.h"

using Modules::Saves::Saves;
using Modules::UI::PanelId;

namespace {

class RewardedResultPanelsTest : public Jolvo::Testing::AdGateTest {
protected:
    void SetUp() override {
        AdGateTest::SetUp();
        Write("Settings/GameSettings", R"({"_baseCoinFinish": 10})");
        Write("Scenes/ResultPanels", R"({"_bonusX": [2, 5, 3], "_gateMarkers": [60, 20, -20]})");
        Start();
        Jolvo::Scenes::RegisterPanelTemplates();
        Jolvo::Scenes::BuildPanelStack(*Engine::SceneManager::GetActiveScene());
        StepFrame();
        restarts = GameEvents::OnRestartGame.Subscribe([this] { ++restartCount; });
    }
    void Write(const std::string& address, const std::string& json) {
        auto file = std::filesystem::path(_content.Path()) / "assets" / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    Engine::Subscription restarts;
    int restartCount = 0;
};

TEST_F(RewardedResultPanelsTest, ARewardedButtonWaitsForAVideoAndPaysOnce) {
    struct Case {
        const char* name;
        PanelId panel;
        std::function<void()> setUp;
        // The rewarded button and how the player asks for its video.
        std::function<AddRewardedButtonBase*()> button;
        std::function<void(AddRewardedButtonBase&)> ask;
        int coins, hammers;  // paid by the video
        int restarts;        // the panel leads on by itself once paid
    };
    auto press = [](AddRewardedButtonBase& b) { b.GetComponent<Engine::Button>()->Press(); };
    const std::vector<Case> cases = {
        {"the win panel's coins x3: twice the 40 + 10 coins on top", PanelId::WinPanel, [] {},
         [] { return Engine::GameObject::FindObjectOfType<WinGameLogic>()->_addRewardedCoinsButton.Get(); },
         press, 2 * 50, 0, 0},
        {"the boss win's gate stopped on x5: four times the hammers on top", PanelId::WinGate,
         [] {
             Saves::LevelComplete().SetValue(7);
             Saves::OpenLocation().SetValue(1);  // not the first boss win
         },
         [] { return Engine::GameObject::FindObjectOfType<WinGateLogic>()->_addRewardedHammersButton.Get(); },
         [this](AddRewardedButtonBase&) {
             auto* gate = Engine::GameObject::FindObjectOfType<Jolvek::BonusGateWin>();
             ASSERT_TRUE(Driver().StepUntil([&] { return gate->GetX() == 5; }, 200));
             gate->OnClickStopArrow();
             StepSeconds(0.8f);  // the blink, then the video
         },
         0, 4 * 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        Modules::UI::DataProvider data{40};
        Modules::UI::UI::Instance()->Open(int(c.panel), &data);
        StepFrames(3);
        AddRewardedButtonBase* button = c.button();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy());
        auto* look = button->GetComponent<RewardedAdsAbilityControl>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->_placement, button->Placement());

        // No video ready: the spinner turns and a press asks for nothing.
        EXPECT_FALSE(button->GetComponent<Engine::Button>()->Interactable());
        EXPECT_TRUE(look->_indicator->ActiveSelf());
        EXPECT_FALSE(look->_adsIcon->ActiveSelf());
        press(*button);
        EXPECT_FALSE(button->Granted());

        // A video loads: the periodic check shows it.
        LoadRewarded();
        StepFrames(RewardedAdsAbilityControl::SkipUpdates + 1);
        EXPECT_TRUE(button->GetComponent<Engine::Button>()->Interactable());
        EXPECT_TRUE(look->_adsIcon->ActiveSelf());

        const int soft = Saves::SoftCurrency().Value(), hard = Saves::HardCurrency().Value();
        c.ask(*button);
        WatchRewarded(true);
        EXPECT_EQ(Saves::SoftCurrency().Value() - soft, c.coins);
        EXPECT_EQ(Saves::HardCurrency().Value() - hard, c.hammers);
        EXPECT_FALSE(button->GetGameObject().ActiveSelf());
        EXPECT_FALSE(button->_noThanksText->ActiveSelf());
        EXPECT_TRUE(button->_continueText->ActiveSelf());
        EXPECT_TRUE(button->_continueButton->ActiveInHierarchy());
        ASSERT_NE(button->_fx.Get(), nullptr);
        EXPECT_TRUE(button->_fx->ActiveSelf());

        // A later video pays nothing more.
        LoadRewarded();
        Engine::GameObject::FindObjectOfType<AdvertisingAdapter>()->ShowRewardedVideo({}, "boss_get_coins");
        WatchRewarded(true);
        StepSeconds(2.0f);
        EXPECT_EQ(Saves::SoftCurrency().Value() - soft, c.coins);
        EXPECT_EQ(Saves::HardCurrency().Value() - hard, c.hammers);
        EXPECT_EQ(restartCount, c.restarts);

        auto* panel = Engine::GameObject::FindObjectOfType<Modules::UI::Panel>();
        ASSERT_NE(panel, nullptr);
        Engine::Object::Destroy(&panel->GetGameObject());  // the next result comes with a new scene
        StepFrame();
        restartCount = 0;
    }
}

}  // namespace
