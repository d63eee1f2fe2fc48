/*
 * Checks the hub at three depths: the routing rules as plain functions, the hub over a hand-built
 * panel stack, and a reload of a registered scene. The hub tests raise the static events instead
 * of calling the handlers, then read the current panel, the saves and the payload that a probe on
 * each panel recorded. The events and the upgrade predicate are static and shared between tests,
 * so the fixture resets the predicate and trace listeners are removed again.
 */
#include "core/flow/GameEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "core/settings/GameSettings.h"
#include "core/ui/IDataConsumer.h"
#include "core/ui/Panel.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;
using Modules::UI::PanelId;

namespace {

// Records the payload a panel was shown with.
struct PayloadProbe : Engine::Behaviour, Modules::UI::IDataConsumer {
    // Minus one means the panel never received that kind of payload, which keeps it apart from 0
    // coins and from a win that did not come from the boss.
    int coins = -1;
    int fromBoss = -1;
    void SetData(const Modules::UI::IDataProvider& data) override {
        if (data.Has<int>()) coins = data.GetData<int>();
        if (data.Has<bool>()) fromBoss = data.GetData<bool>() ? 1 : 0;
    }
};

// Each row is level, gift bar, boss win, tried skin. Prize levels here are 8, 14, 20 and so on.
// The gift rows sit on either side of 100: 20 + 80 fills the bar and 20 + 79 does not.
TEST(GameEventsRules, WinRoutingTable) {
    GameSettings settings;
    settings.SetNumberLevelPrize(8);
    settings.SetThrowLevelPrize(6);
    settings.SetGiftProgressDelta(20.0f);
    settings.SetGiftProgressDeltaFirst(35.0f);
    struct Case {
        int level;
        float gift;
        bool gate;
        bool trying;
        PanelId expected;
    };
    const std::vector<Case> cases = {
        // prize levels win over everything, after a finish and a boss duel alike
        {8, 0, false, false, PanelId::Prize},
        {14, 0, true, false, PanelId::Prize},
        {20, 90, true, true, PanelId::Prize},
        // a tried skin is offered unless it is a prize level
        {7, 0, false, true, PanelId::TryNewSkinBuy},
        {9, 0, true, true, PanelId::TryNewSkinBuy},
        // a finish opens the win panel whatever the gift bar
        {7, 0, false, false, PanelId::WinPanel},
        {9, 99, false, false, PanelId::WinPanel},
        // a boss win: the win panel when this win fills the gift bar, else the gate-win panel
        {9, 80, true, false, PanelId::WinPanel},
        {9, 79, true, false, PanelId::WinGate},
        {5, 65, true, false, PanelId::WinPanel},  // first levels step by 35
        {5, 64, true, false, PanelId::WinGate},
        {6, 65, true, false, PanelId::WinGate},  // from level 6 the step is 20
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameEvents::WinPanelFor(c.level, c.gift, settings, c.gate, c.trying), int(c.expected))
            << "level " << c.level << " gift " << c.gift << " gate " << c.gate << " trying " << c.trying;
}

TEST(GameEventsRules, PrizeLevels) {
    for (int level : {8, 14, 20, 26}) EXPECT_TRUE(GameEvents::IsPrizeLevel(level, 8, 6)) << level;
    // Level 2 is the telling case: 2 - 8 = -6 divides evenly by 6, so only the check for levels
    // before the first prize turns it down.
    for (int level : {0, 2, 7, 9, 13, 15}) EXPECT_FALSE(GameEvents::IsPrizeLevel(level, 8, 6)) << level;
    EXPECT_TRUE(GameEvents::IsPrizeLevel(8, 8, 0));
    EXPECT_FALSE(GameEvents::IsPrizeLevel(16, 8, 0));  // no period: only the first prize level
}

TEST(GameEventsRules, RateUsOncePerInstallationAndNeverAtZero) {
    EXPECT_TRUE(GameEvents::ShouldOpenRateUs(3, 0, 3));
    EXPECT_FALSE(GameEvents::ShouldOpenRateUs(3, 1, 3));
    EXPECT_FALSE(GameEvents::ShouldOpenRateUs(2, 0, 3));
    EXPECT_FALSE(GameEvents::ShouldOpenRateUs(0, 0, 0));
}

TEST(GameEventsRules, RaisesAreTraced) {
    std::vector<Engine::Trace::Fields> lines;
    int id = Engine::Trace::AddListener([&](const Engine::Trace::Fields& line) {
        // Other kinds of trace lines may reach the same listener, so only events are kept and the
        // indexes below stay fixed.
        if (line["kind"] == "event") lines.push_back(line);
    });
    GameEvents::OnFinishBonusAssTap.Invoke(3, 4);
    GameEvents::OnTutorShow.Invoke();
    Engine::Trace::RemoveListener(id);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "OnFinishBonusAssTap");
    EXPECT_EQ(lines[0]["args"], Engine::Trace::Fields::array({3, 4}));
    EXPECT_EQ(lines[1]["name"], "OnTutorShow");
    EXPECT_EQ(lines[1]["args"], "");
}

// A game scene's hub over a panel stack that holds every panel the routing opens.
class GameEventsHub : public Modules::Saves::SavesTestStore {
protected:
    Modules::UI::UI* ui = nullptr;
    GameEvents* hub = nullptr;
    std::vector<Engine::GameObject*> panels;

    // Finds the probe by panel id and throws for an id that SetUp did not build, so a wrong id
    // fails the test instead of reading nothing.
    PayloadProbe& Probe(PanelId id) {
        for (auto* p : panels)
            if (p->GetComponent<Modules::UI::Panel>()->Id() == int(id))
                return *p->GetComponent<PayloadProbe>();
        throw std::logic_error("no such panel");
    }

    void SetUp() override {
        SavesTestStore::SetUp();
        // The ids and the stack's panel list are set after the components are added, so
        // construction is closed only when the wiring is complete.
        Engine::Runtime::BeginConstruction();
        auto* canvas = Engine::GameObject::Create("Canvas");
        for (PanelId id : {PanelId::StartPanel, PanelId::GamePlayPanel, PanelId::WinPanel, PanelId::LosePanel,
                           PanelId::WinGate, PanelId::Prize, PanelId::RateUs, PanelId::FinishUpgrades,
                           PanelId::TryNewSkinBuy, PanelId::FightJolvek}) {
            auto* go =
                Engine::GameObject::CreateChild(Modules::UI::PanelIdName(int(id)), canvas->GetTransform());
            go->SetActive(false);
            go->AddComponent<Modules::UI::Panel>().SetId(id);
            go->AddComponent<PayloadProbe>();
            panels.push_back(go);
        }
        ui = &canvas->AddComponent<Modules::UI::UI>();
        ui->_canvasPanels.assign(panels.begin(), panels.end());
        hub = &Engine::GameObject::Create("GameEvents")->AddComponent<GameEvents>();
        Engine::Runtime::EndConstruction();
        StepFrame();
    }
    void TearDown() override {
        // The predicate is static; left set, it would make wins in later tests wait for the
        // upgrade panel.
        GameEvents::CanShowUpgradeOnFinish = nullptr;
        SavesTestStore::TearDown();
    }
};

// Both kinds of win open the same panel and only the bool payload differs: 0 for the finish, 1 for
// the boss. No frame is stepped, since a win with nothing to wait for is routed within the raise.
TEST_F(GameEventsHub, WinWhileTryingASkinOffersItWithTheWinsOrigin) {
    Saves::SelectedTrySkinItem().SetValue("Player_7");
    Saves::LevelComplete().SetValue(3);
    GameEvents::OnGameWin.Invoke(120);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::TryNewSkinBuy));
    EXPECT_EQ(Probe(PanelId::TryNewSkinBuy).fromBoss, 0);
    GameEvents::OnGameGateWin.Invoke(250);
    EXPECT_EQ(Probe(PanelId::TryNewSkinBuy).fromBoss, 1);
}

// Each save starts at a value that the bookkeeping has to change: 4 is reset to 0, the try count
// goes from 0 to 1 because the flag is 1, and 5 moves to 6.
TEST_F(GameEventsHub, WinBookkeepingAndCoinsPayload) {
    Saves::ShowedTrySkinLvl().SetValue(4);
    Saves::ShowedTrySkin().SetValue(1);
    Saves::BuildTutorialNew().SetValue(5);
    Saves::LevelComplete().SetValue(3);
    GameEvents::OnGameWin.Invoke(75);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::WinPanel));
    EXPECT_EQ(Probe(PanelId::WinPanel).coins, 75);
    EXPECT_EQ(Saves::ShowedTrySkinLvl().Value(), 0);
    EXPECT_EQ(Saves::LevelTrySkin().Value(), 1);
    EXPECT_EQ(Saves::BuildTutorialNew().Value(), 6);
}

TEST_F(GameEventsHub, WinWaitsForTheFinishUpgradesToClose) {
    GameEvents::CanShowUpgradeOnFinish = [] { return true; };
    Saves::LevelComplete().SetValue(3);
    ui->Open(int(PanelId::GamePlayPanel));
    GameEvents::OnGameWin.Invoke(60);
    StepFrames(3);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::FinishUpgrades));
    EXPECT_EQ(Probe(PanelId::WinPanel).coins, -1);
    // Closing the upgrade panel ends the wait, and the coins passed with the raise are still there
    // for the win panel.
    ui->Back();
    StepFrames(3);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::WinPanel));
    EXPECT_EQ(Probe(PanelId::WinPanel).coins, 60);
}

TEST_F(GameEventsHub, AFailureInsideTheWinIsLoggedAndStillOpensTheWinPanel) {
    Engine::Testing::LogCapture log;
    // Thrown inside the win's try block before any wait, so the win falls through to its last
    // lines and opens the win panel with 90 coins.
    GameEvents::CanShowUpgradeOnFinish = []() -> bool {
        throw std::runtime_error("upgrade settings missing");
    };
    GameEvents::OnGameWin.Invoke(90);
    StepFrame();
    EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Error), 1);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::WinPanel));
    EXPECT_EQ(Probe(PanelId::WinPanel).coins, 90);
}

TEST_F(GameEventsHub, LoadOpensStartAndRateUsOnce) {
    // No settings manager in this scene: the record's fallback rate-us level (4) holds.
    Saves::LevelComplete().SetValue(GameSettings().NumberLevelRateUs());
    GameEvents::OnGameLoad.Invoke();
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::RateUs));
    EXPECT_EQ(Saves::RateUs().Value(), 1);
    GameEvents::OnGameLoad.Invoke();
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::StartPanel));
}

TEST_F(GameEventsHub, TapToPlayCountsAndOpensGameplay) {
    Engine::GameObject::Create("Analytics")->AddComponent<EventsAnalytics>();
    std::vector<std::string> analytics;
    int id = Engine::Trace::AddListener([&](const Engine::Trace::Fields& line) {
        if (line["kind"] == "analytics") analytics.push_back(line["name"].get<std::string>());
    });
    GameEvents::OnGameStart.Invoke();
    EXPECT_EQ(Saves::LevelCountTapToPlay().Value(), 1);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::GamePlayPanel));
    int started = 0;
    // The subscription is held until the test ends. Its check runs during the raise and shows that
    // the fight panel opened before the start event.
    auto sub = GameEvents::OnFightJolvekStart.Subscribe([&] {
        ++started;
        EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::FightJolvek));
    });
    GameEvents::OnFightJolvekGame.Invoke();
    EXPECT_EQ(started, 1);
    GameEvents::OnGameLose.Invoke();
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::LosePanel));
    Engine::Trace::RemoveListener(id);
    // The whole list is compared, so a missing, extra or reordered analytics line from any of the
    // raises fails here.
    EXPECT_EQ(analytics,
              (std::vector<std::string>{"level_start", "NotifyLevelStart", "NotifyLevelCompleted"}));
}

}  // namespace

namespace {

class GameEventsRestart : public Modules::Saves::SavesTestStore {};

TEST_F(GameEventsRestart, ReloadsTheGameSceneOnceAndWearsTheTriedSkin) {
    int builds = 0;
    // Each build creates a fresh hub, so the counter shows how often the scene was really loaded.
    // The index has to match the one the hub reloads.
    Engine::SceneManager::Register(1, "Game", [&](Engine::Scene& scene) {
        ++builds;
        Engine::GameObject::Create("GameEvents", &scene)->AddComponent<GameEvents>();
    });
    Engine::SceneManager::LoadScene(1);
    StepFrames(2);
    ASSERT_EQ(builds, 1);
    Saves::SelectedTrySkinItem().SetValue("Player_9");
    // A stopped clock, as in a paused game; the restart has to set it back to 1.
    Engine::Time::SetTimeScale(0.0f);
    GameEvents::OnRestartGame.Invoke();
    GameEvents::OnRestartGame.Invoke();  // while the reload runs: ignored
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_9");
    EXPECT_EQ(Saves::SelectedTrySkinItem().Value(), "");
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    StepFrames(5);
    EXPECT_EQ(builds, 2);
    GameEvents::OnRestartGame.Invoke();  // the new scene's hub reloads again
    StepFrames(5);
    EXPECT_EQ(builds, 3);
}

}  // namespace

TEST_F(GameEventsHub, AWinWaitingOnTheFinishUpgradesEndsWithTheHub) {
    struct Row {
        const char* name;
        bool withTheStack;  // the restart's unload takes the panel stack too
    };
    // The row that destroys the stack comes last, because the first row still needs the panels
    // afterwards and only the hub is created anew between them.
    for (const Row row : {Row{"the hub alone", false}, Row{"the hub and the stack", true}}) {
        SCOPED_TRACE(row.name);
        if (!hub) hub = &Engine::GameObject::Create("GameEvents")->AddComponent<GameEvents>();
        GameEvents::CanShowUpgradeOnFinish = [] { return true; };
        Saves::LevelComplete().SetValue(3);
        ui->Open(int(PanelId::GamePlayPanel));
        GameEvents::OnGameWin.Invoke(60);
        StepFrame();
        ASSERT_EQ(ui->CurrentPanelId(), int(PanelId::FinishUpgrades));
        // The win's continuation would open the win route on the destroyed hub.
        Engine::Object::Destroy(&hub->GetGameObject());
        hub = nullptr;
        if (row.withTheStack) Engine::Object::Destroy(&ui->GetGameObject());
        Engine::Testing::LogCapture log;
        StepFrame();
        // Closing the panel is what would resume the win if its wait had outlived the hub.
        if (!row.withTheStack) ui->Back();
        StepFrames(3);
        EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Error), 0);
        if (!row.withTheStack) {
            // The probes go with the stack, so they can be read only in the row that keeps it.
            EXPECT_EQ(Probe(PanelId::WinPanel).coins, -1) << "no win route without the hub";
        }
    }
}
