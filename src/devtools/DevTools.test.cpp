/*
 * Exercises the developer tools in a scene stepped frame by frame, on top of the saves fixture.
 * The helpers build a widget with its button, run a first frame so that Start can connect them,
 * and press the button as a tester would. The tests then compare saved values, raised events,
 * label texts, object activity and files with what each tool is expected to do. Build kind, saved
 * values and scene objects outlive a single round, so the loops inside a test reset what they
 * changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "core/saves/Serializer.h"
#include "devtools/AddDiamondCurrencyDebug.h"
#include "devtools/AddDollarCurrencyDebug.h"
#include "devtools/AddEnergyDebug.h"
#include "devtools/AddHardCurrencyDebug.h"
#include "devtools/AddSoftCurrencyDebug.h"
#include "devtools/AddUnaccountedPointsDebug.h"
#include "devtools/AssSizeDebug.h"
#include "devtools/CustomDebug.h"
#include "devtools/DebugLevel.h"
#include "devtools/DeleteSaves.h"
#include "devtools/DisablerNonDebug.h"
#include "devtools/ForceRewardedAds.h"
#include "devtools/InterstitialCountInfo.h"
#include "devtools/NextAnimationDebug.h"
#include "devtools/RestartGameDebug.h"
#include "devtools/TimerLevelDebug.h"
#include "devtools/VibroDebug.h"
#include "devtools/WinDebug.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"

namespace {

using Modules::Saves::Saves;
class DevToolsTest : public Modules::Saves::SavesTestStore {
protected:
    // The tools are tried as a development build has them, whichever build runs the tests; the release
    // test pretends the other kind itself.
    void SetUp() override {
        SavesTestStore::SetUp();
        // Repeated before each test, so a test that ends with the flag at false does not affect
        // the next one.
        Engine::Application::SetDevelopmentBuild(true);
    }
    // A widget on an object with a button (or a button on a child), past its first frame.
    template <class T>
    T& MakeButton(bool buttonOnChild = false) {
        auto* go = Engine::GameObject::Create("Widget");
        if (buttonOnChild)
            Engine::GameObject::CreateChild("Button", go->GetTransform())->AddComponent<Engine::Button>();
        else
            go->AddComponent<Engine::Button>();
        auto& widget = go->AddComponent<T>();
        // The button must exist before this frame: DebugButton looks for it once, in Start, and
        // connects nothing if it finds none.
        StepFrame();
        return widget;
    }
    // ASSERT_NE leaves only this helper, so after a missing button the calling test carries on
    // with the failure recorded.
    static void Press(Engine::Component& widget) {
        auto* button = widget.GetComponentInChildren<Engine::Button>(true);
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    // Destroys at once, so no widget of one round is left to react in the next; children go with
    // their roots.
    static void DestroyAll() {
        for (auto* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            Engine::Object::DestroyImmediate(root);
    }
};

// Each cheat, pressed through its button, and what it changes.
TEST_F(DevToolsTest, EachCheatWidgetHasItsEffect) {
    std::vector<std::string> events;
    // The subscriptions are kept in locals because an event is heard only as long as its
    // subscription object lives.
    auto energy = LocationEvents::OnDebugUpdateEnergy.Subscribe(
        [&](int amount) { events.push_back("energy " + std::to_string(amount)); });
    auto won =
        GameEvents::OnGameWin.Subscribe([&](int coins) { events.push_back("win " + std::to_string(coins)); });
    auto all = GameEvents::OnAllRestartGame.Subscribe([&] { events.push_back("all restart"); });
    auto restart = GameEvents::OnRestartGame.Subscribe([&] { events.push_back("restart"); });
    // Puts the watched values and events into one line, so a side effect on another value fails
    // the comparison too. Reading also empties the event list: a second call shows only what was
    // raised since the first.
    auto state = [&] {
        std::string s = fmt::format(
            "coins {} hammers {} dollars {}/{} diamonds {} points {} force {} pose {} level {} "
            "tutorial {} try {} inters {} gift {}",
            Saves::SoftCurrency().Value(), Saves::HardCurrency().Value(), Saves::DollarCurrency().Value(),
            Saves::DollarCurrencyFull().Value(), Saves::DiamondCurrency().Value(),
            Saves::UnaccountedPoints().Value(), Saves::ForceRewardedAds().Value(), Saves::SkinWin().Value(),
            Saves::LevelComplete().Value(), Saves::BuildTutorialNew().Value(), Saves::LevelTrySkin().Value(),
            Engine::PlayerPrefs::GetInt("InterstitialsShownToday"), Saves::PeriodGift().Value());
        for (auto& e : events) s += "; " + e;
        events.clear();
        return s;
    };
    // The state of an emptied store. Dollars start at 300 and the gift period at gift_period_d, so
    // a case must name these defaults when it replaces them.
    const std::string start =
        "coins 0 hammers 0 dollars 300/300 diamonds 0 points 0 force 0 pose 0 level 0 tutorial 0 try 0 "
        "inters 0 "
        "gift gift_period_d";
    // Replaces the first match in the start line. If the text is not there, find returns npos and
    // replace throws, so a mistyped case cannot pass unnoticed.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = start;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string expected;
    };
    // The explicit return type keeps this a reference; plain auto would return a copy of the
    // widget, and Press would work on that.
    auto amount = [&](auto& widget, int value) -> decltype(widget) {
        widget._amount = value;
        return widget;
    };
    std::vector<Case> cases{
        {"coins", [&] { Press(amount(MakeButton<AddSoftCurrencyDebug>(), 500)); },
         with("coins 0", "coins 500")},
        {"hammers (button on a child)", [&] { Press(amount(MakeButton<AddHardCurrencyDebug>(true), 7)); },
         with("hammers 0", "hammers 7")},
        {"dollars", [&] { Press(amount(MakeButton<AddDollarCurrencyDebug>(), 1000)); },
         with("dollars 300/300", "dollars 1300/1300")},
        {"diamonds", [&] { Press(amount(MakeButton<AddDiamondCurrencyDebug>(), 3)); },
         with("diamonds 0", "diamonds 3")},
        {"rating points", [&] { Press(amount(MakeButton<AddUnaccountedPointsDebug>(), 40)); },
         with("points 0", "points 40")},
        {"energy", [&] { Press(amount(MakeButton<AddEnergyDebug>(), 5)); }, start + "; energy 5"},
        {"force rewarded", [&] { Press(MakeButton<Jolvek::ForceRewardedAds>()); },
         with("force 0", "force 1")},
        {"watched interstitial", [&] { Press(MakeButton<InterstitialCountInfo>()); },
         with("inters 0", "inters 1")},
        {"next pose wraps",
         [&] {
             // With four poses, the one after 3 wraps to 0, which equals the start line.
             Saves::SkinWin().SetValue(3);
             auto& w = MakeButton<NextAnimationDebug>();
             w._maxAnimation = 4;
             Press(w);
         },
         start},
        {"next pose with no poses configured",
         [&] {
             // _maxAnimation keeps its default here, and pose 2 is expected to go back to 0.
             Saves::SkinWin().SetValue(2);
             Press(MakeButton<NextAnimationDebug>());
         },
         start},
        {"win", [&] { Engine::GameObject::Create("Win")->AddComponent<WinDebug>().WinGame(30); },
         with("level 0", "level 1") + "; win 30"},
        {"skip levels",
         [&] {
             // From tutorial 5, skipping 2 levels is expected to raise the level and try counts by
             // 2 but the tutorial by 1, to 6, with the all-restart event ahead of the restart
             // event.
             Saves::BuildTutorialNew().SetValue(5);
             Engine::GameObject::Create("Restart")->AddComponent<RestartGameDebug>().OnNextLevelRestartClick(
                 2);
         },
         with("level 0 tutorial 0 try 0", "level 2 tutorial 6 try 2") + "; all restart; restart"},
        {"restart with a pending try-skin",
         [&] {
             // With a skin pending, just the all-restart event is expected, and the watched values
             // stay as they were.
             Saves::SelectedTrySkinItem().SetValue("skin_07");
             Engine::GameObject::Create("Restart")->AddComponent<RestartGameDebug>().OnRestartClick();
         },
         start + "; all restart"},
        {"gift period drop-down",
         [&] {
             auto& panel = Engine::GameObject::Create("Custom")->AddComponent<Jolvek::CustomDebug>();
             // Index 3 is the fourth gift text, gift_period_4. Index 9 lies past the four boss
             // periods, so Write returns without saving.
             panel.SetPeriodGift(3);
             panel.SetPeriodShowBoss(9);
         },
         with("gift gift_period_d", "gift gift_period_4")},
        {"skip tutorial",
         [&] { Engine::GameObject::Create("Custom")->AddComponent<Jolvek::CustomDebug>().SkipTutorial(); },
         with("tutorial 0", "tutorial 100")},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PlayerPrefs::DeleteAll();
        // Emptying the store is not enough: values already cached from it have to go too, or a
        // case would start from the previous one's results.
        Saves::ResetCache();
        StepFrame();
        // Called for its side effect: it drops events raised before the action, so they are not
        // counted for this case.
        state();
        c.act();
        StepFrame();
        EXPECT_EQ(state(), c.expected);
        DestroyAll();
        Saves::SelectedTrySkinItem().SetValue("");
    }
}

// A release build shows none of the tools: containers and self-checking widgets go inactive, the switch
// cannot be flipped, and the level timer runs without showing its label. A development build keeps them.
TEST_F(DevToolsTest, AReleaseBuildCarriesNoDeveloperWidgets) {
    for (bool development : {true, false}) {
        SCOPED_TRACE(development);
        Engine::Application::SetDevelopmentBuild(development);
        auto* container = Engine::GameObject::Create("DebugButtons");
        container->AddComponent<MyUtilites::DisablerNonDebug>();
        std::vector<Engine::GameObject*> selfChecking;
        auto add = [&](auto* component) { selfChecking.push_back(&component->GetGameObject()); };
        add(&Engine::GameObject::Create("Size")->AddComponent<AssSizeDebug>());
        add(&Engine::GameObject::Create("Level")->AddComponent<DebugLevel>());
        add(&Engine::GameObject::Create("Restart")->AddComponent<RestartGameDebug>());
        add(&Engine::GameObject::Create("Vibro")->AddComponent<VibroDebug>());
        add(&Engine::GameObject::Create("Win")->AddComponent<WinDebug>());
        auto& pose = MakeButton<NextAnimationDebug>();
        add(&pose);
        auto& force = MakeButton<Jolvek::ForceRewardedAds>();
        add(&force);
        // Kept out of selfChecking, because the timer has to go on running in a release build,
        // where its label alone is disabled.
        auto* timerObject = Engine::GameObject::Create("Timer");
        auto& timer = timerObject->AddComponent<TimerLevelDebug>();
        timer._text = &timerObject->AddComponent<Engine::Text>();
        // DisablerNonDebug acts in Awake, but a DevelopmentWidget waits for Start, so a frame must
        // pass before the check.
        StepFrame();
        EXPECT_EQ(container->ActiveSelf(), development);
        for (auto* go : selfChecking) EXPECT_EQ(go->ActiveSelf(), development) << go->Name();
        // Called directly and not through the button, so the handler itself must leave the switch
        // alone in a release build.
        force.OnClick();
        EXPECT_EQ(Saves::ForceRewardedAds().Value(), development ? 1 : 0);
        GameEvents::OnGameStart.Invoke();
        StepSeconds(1.0f);
        EXPECT_TRUE(timer.IsRunning());
        EXPECT_EQ(timer._text->Enabled(), development);
        // The development round left this at 1; without the reset the release round would fail its
        // check for 0.
        Saves::ForceRewardedAds().SetValue(0);
        DestroyAll();
    }
}

// The level timer: minutes, seconds and tenths, yellow from 26 s, red beyond 34 s, printed at the level's
// end.
TEST_F(DevToolsTest, TheLevelTimerShowsColoursAndPrintsItsTime) {
    Engine::Testing::LogCapture log;
    auto* go = Engine::GameObject::Create("Timer");
    auto& timer = go->AddComponent<TimerLevelDebug>();
    timer._text = &go->AddComponent<Engine::Text>();
    StepFrame();
    GameEvents::OnGameStart.Invoke();
    struct Step {
        float seconds;
        const char* shown;
        Engine::Color colour;
    };
    const Engine::Color yellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    // The steps add up to 5.25, 26.25, 35.05 and 65.05 s. Tenths are cut, not rounded, so 35.05
    // shows as 0:35:0, and the extra hundredths keep each sum off a tenth boundary, where a small
    // float error could change the digit.
    for (Step step : {Step{5.25f, "0:05:2", Engine::Color::White()}, Step{21.0f, "0:26:2", yellow},
                      Step{8.8f, "0:35:0", Engine::Color(1, 0, 0, 1)},
                      Step{30.0f, "1:05:0", Engine::Color(1, 0, 0, 1)}}) {
        StepSeconds(step.seconds);
        EXPECT_EQ(timer._text->GetText(), step.shown);
        EXPECT_EQ(timer._text->GetColor(), step.colour) << step.shown;
    }
    // 65.05 s were counted before the pause; ten seconds then pass uncounted and one more counts,
    // giving 66.05 s, shown as 1:06:0.
    timer.OnGameOver(0);
    StepSeconds(10.0f);
    timer.OnRestoreGameTimer();
    StepSeconds(1.0f);
    EXPECT_EQ(timer._text->GetText(), "1:06:0") << "the time of the pause is not counted";
    Saves::LevelComplete().SetValue(4);
    GameEvents::OnGameWin.Invoke(10);
    EXPECT_FALSE(timer.IsRunning());
    bool printed = false;
    for (auto& line : log.Lines()) printed |= line.text == "Game Timer: Level 5 1:06:0";
    EXPECT_TRUE(printed);
}

// The counter label reads the store every 21st frame; no recorded day shows as dashes.
TEST_F(DevToolsTest, TheInterstitialCounterLabel) {
    auto& info = MakeButton<InterstitialCountInfo>();
    info._infoText = &info.GetGameObject().AddComponent<Engine::Text>();
    // Counted from the moment the label is set, the three checks fall at frames 21, 41 and 42, so
    // the press shows up at the second refresh and not before.
    StepFrames(21);
    EXPECT_EQ(info._infoText->GetText(), "Inters: <b>0</b> Date: --.--.----.--.--");
    Press(info);
    StepFrames(20);
    EXPECT_EQ(info._infoText->GetText(), "Inters: <b>0</b> Date: --.--.----.--.--") << "not yet";
    StepFrame();
    // The day is read back from the store, so the expected text does not depend on when the test
    // runs.
    std::string day = Engine::PlayerPrefs::GetString(InterstitialCountInfo::DateKey);
    EXPECT_FALSE(day.empty());
    EXPECT_EQ(info._infoText->GetText(), "Inters: <b>1</b> Date: " + day);
}

// The override panel shows the saved switches in its drop-downs (an unknown value leaves one as it is),
// writes the picked entry, and its label follows the rating points while it is enabled.
TEST_F(DevToolsTest, TheOverridePanelFollowsTheSavedSwitches) {
    Saves::PeriodShowBoss().SetValue("period_4");
    Saves::ValueBossEnd().SetValue("something_else");
    auto* go = Engine::GameObject::Create("Custom");
    // Kept inactive until the drop-downs, the label and the points are in place, because OnEnable
    // reads them at once.
    go->SetActive(false);
    auto& panel = go->AddComponent<Jolvek::CustomDebug>();
    auto dropdown = [&](const char* name, int count) {
        auto& d = Engine::GameObject::CreateChild(name, go->GetTransform())->AddComponent<Engine::Dropdown>();
        for (int i = 0; i < count; ++i) d.AddOptions(std::vector<std::string>{"option " + std::to_string(i)});
        // Entry 1 differs from the index expected for the boss period, and it reveals whether an
        // unknown text leaves a drop-down alone.
        d.SetValueWithoutNotify(1);
        return &d;
    };
    panel._dropdownPeriodShowBoss = dropdown("Boss", 4);
    panel._dropdownEndBoss = dropdown("End", 3);
    panel._textRaiting = &go->AddComponent<Engine::Text>();
    Saves::UnaccountedPoints().SetValue(12);
    go->SetActive(true);
    StepFrame();
    // period_4 is the third boss text, so index 2; something_else matches no entry, so the other
    // drop-down stays at 1.
    EXPECT_EQ(panel._dropdownPeriodShowBoss->Value(), 2);
    EXPECT_EQ(panel._dropdownEndBoss->Value(), 1);
    EXPECT_EQ(panel._textRaiting->GetText(), "12");
    // SetValue notifies, unlike the refresh, so the pick reaches Write(3, 2) through the listener
    // added in Start.
    panel._dropdownEndBoss->SetValue(2);
    EXPECT_EQ(Saves::ValueBossEnd().Value(), "new_violet");
    Saves::UnaccountedPoints().Add(8);
    EXPECT_EQ(panel._textRaiting->GetText(), "20");
    // The defaults save period_3, index 0, and the drop-down follows without the panel being
    // enabled again.
    panel.SetAdsPlacementDefault();
    EXPECT_EQ(panel._dropdownPeriodShowBoss->Value(), 0);
    EXPECT_EQ(Saves::InterstitialAdsPlacementLevel().Value(), "int_after_lvl_3");
    // OnDisable has ended the subscription, so the label stays at 20 while the points go to 21.
    go->SetActive(false);
    Saves::UnaccountedPoints().Add(1);
    EXPECT_EQ(panel._textRaiting->GetText(), "20");
}

// Deleting the saves empties the preference store and removes the gym's and the arena's files but
// keeps other gym locations.
TEST_F(DevToolsTest, DeleteSavesStartsTheGameAfresh) {
    auto file = [&](const std::string& name) { return std::filesystem::path(DataDir()) / (name + ".dat"); };
    // Taken from the tool's own list, so a file added there is covered here too. Location_03 is
    // not listed and serves as the control.
    std::vector<std::string> names(std::begin(DeleteSaves::SAVE_FILES), std::end(DeleteSaves::SAVE_FILES));
    names.push_back("Location_03");
    for (auto& name : names) std::ofstream(file(name)) << "saved";
    Saves::SoftCurrency().SetValue(99);
    Engine::PlayerPrefs::SetInt("OrvantGDPR", 1);
    Press(MakeButton<DeleteSaves>());
    // Closed before the key checks, so they do not rest on values still held by the open store.
    Engine::PlayerPrefs::Close();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("SoftCurrency"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("OrvantGDPR"));
    for (auto& name : names) EXPECT_EQ(std::filesystem::exists(file(name)), name == "Location_03") << name;
}

}  // namespace
